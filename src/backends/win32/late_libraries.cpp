#include "backends/win32/late_libraries.h"

namespace ortelo::win32::late {

namespace {

constexpr wchar_t kCommonControls[] = L"comctl32.dll";  // the version the program's manifest asks for
constexpr wchar_t kShell[] = L"shell32.dll";

// The function of that name in the library, which is loaded for it; null where either cannot be found.
template <typename Function>
Function* Find(const wchar_t* library, const char* name) {
    const HMODULE module = LoadLibraryW(library);
    if (module == nullptr) {
        return nullptr;
    }
    // GetProcAddress hands out every function as one type; void (*)() is the one that may stand for any.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    static const auto function = Find<decltype(::InitCommonControlsEx)>(kCommonControls, "InitCommonControlsEx");
    return function != nullptr && function(controls);
}

BOOL SetWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    static const auto function = Find<decltype(::SetWindowSubclass)>(kCommonControls, "SetWindowSubclass");
    return function != nullptr && function(window, procedure, id, data);
}

LRESULT DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const auto function = Find<decltype(::DefSubclassProc)>(kCommonControls, "DefSubclassProc");
    return function != nullptr ? function(window, message, wParam, lParam)
                               : DefWindowProcW(window, message, wParam, lParam);
}

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data) {
    static const auto function = Find<decltype(::Shell_NotifyIconW)>(kShell, "Shell_NotifyIconW");
    return function != nullptr && function(message, data);
}

}  // namespace ortelo::win32::late
