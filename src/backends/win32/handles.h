#pragma once
// Owners of what the backend takes from the system: every handle has one owner, which gives it back when it
// goes. They move but do not copy; get() lends the handle, release() hands it over to whoever takes it on
// (a window's region belongs to the system once SetWindowRgn has taken it). A holder may hold nothing: the
// call that should have filled it failed, and whoever uses it says what happens then.

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace ortelo::win32 {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct MemoryDcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct MenuDeleter {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct WindowDeleter {
    void operator()(HWND window) const { DestroyWindow(window); }
};
struct KernelHandleDeleter {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// Fonts, bitmaps, pens and regions, freed with DeleteObject; none may still be selected into a DC
// then, which the Selection below sees to.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;
using Pen = GdiObject<HPEN>;
using Region = GdiObject<HRGN>;

// A DC of our own from CreateCompatibleDC.
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

// A menu from CreatePopupMenu that no window holds (the core's Menu is what it shows).
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

// A top-level window of ours from CreateWindowExW; its child controls and the windows it owns go with it.
// Emptied by reset(), the holder no longer names the window when the window hears of its end.
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDeleter>;

// A process's or a thread's handle, closed with CloseHandle.
using KernelHandle = std::unique_ptr<void, KernelHandleDeleter>;

// A window's DC lent by GetDC (the screen's, for no window), given back to the same window with ReleaseDC.
class WindowDc {
  public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    WindowDc(WindowDc&& other) noexcept : window_(other.window_), dc_(std::exchange(other.dc_, nullptr)) {}
    WindowDc& operator=(WindowDc&& other) noexcept {
        std::swap(window_, other.window_);
        std::swap(dc_, other.dc_);
        return *this;
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HWND window_;
    HDC dc_;
};

// An object selected into a DC for as long as this lives; the DC then gets back what it held before, so the
// object can be freed and the DC keeps nothing of ours. It stays where it was made: a move would restore out
// of order.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) {
            SelectObject(dc_, previous_);
        }
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A window class of ours, registered for as long as this lives; the windows of the class go before it.
class RegisteredClass {
  public:
    RegisteredClass() = default;
    explicit RegisteredClass(const WNDCLASSEXW& windowClass)
        : atom_(RegisterClassExW(&windowClass)), instance_(windowClass.hInstance) {}
    ~RegisteredClass() {
        if (atom_ != 0) {
            UnregisterClassW(MAKEINTATOM(atom_), instance_);
        }
    }
    RegisteredClass(RegisteredClass&& other) noexcept
        : atom_(std::exchange(other.atom_, ATOM{0})), instance_(other.instance_) {}
    RegisteredClass& operator=(RegisteredClass&& other) noexcept {
        std::swap(atom_, other.atom_);
        std::swap(instance_, other.instance_);
        return *this;
    }
    RegisteredClass(const RegisteredClass&) = delete;
    RegisteredClass& operator=(const RegisteredClass&) = delete;

    explicit operator bool() const { return atom_ != 0; }

  private:
    ATOM atom_ = 0;
    HINSTANCE instance_ = nullptr;
};

}  // namespace ortelo::win32
