#include "backends/win32/late_libraries.h"

namespace ortelo::win32::late {

namespace {

// By its name alone, so that the program's manifest gives the version it asks for.
HMODULE CommonControls() {
    return LoadLibraryW(L"comctl32.dll");
}

// From the system's directory only, so that no file of the same name elsewhere stands in for it.
HMODULE SystemLibrary(const wchar_t* name) {
    return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE Shell() {
    return SystemLibrary(L"shell32.dll");
}

HMODULE Version() {
    return SystemLibrary(L"version.dll");
}

// The function of that name in the library, which is loaded for it; null where either cannot be found.
template <typename Function>
Function* Find(HMODULE module, const char* name) {
    if (module == nullptr) {
        return nullptr;
    }
    // GetProcAddress hands out every function as one type; void (*)() is the one that may stand for any.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    static const auto function = Find<decltype(::InitCommonControlsEx)>(CommonControls(), "InitCommonControlsEx");
    return function != nullptr && function(controls);
}

BOOL SetWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
    static const auto function = Find<decltype(::SetWindowSubclass)>(CommonControls(), "SetWindowSubclass");
    return function != nullptr && function(window, procedure, id, data);
}

LRESULT DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const auto function = Find<decltype(::DefSubclassProc)>(CommonControls(), "DefSubclassProc");
    return function != nullptr ? function(window, message, wParam, lParam)
                               : DefWindowProcW(window, message, wParam, lParam);
}

BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data) {
    static const auto function = Find<decltype(::Shell_NotifyIconW)>(Shell(), "Shell_NotifyIconW");
    return function != nullptr && function(message, data);
}

DWORD GetFileVersionInfoSizeW(const wchar_t* path, DWORD* handle) {
    static const auto function = Find<decltype(::GetFileVersionInfoSizeW)>(Version(), "GetFileVersionInfoSizeW");
    return function != nullptr ? function(path, handle) : 0;
}

BOOL GetFileVersionInfoW(const wchar_t* path, DWORD handle, DWORD size, void* data) {
    static const auto function = Find<decltype(::GetFileVersionInfoW)>(Version(), "GetFileVersionInfoW");
    return function != nullptr && function(path, handle, size, data);
}

BOOL VerQueryValueW(const void* block, const wchar_t* subBlock, void** buffer, UINT* length) {
    static const auto function = Find<decltype(::VerQueryValueW)>(Version(), "VerQueryValueW");
    return function != nullptr && function(block, subBlock, buffer, length);
}

}  // namespace ortelo::win32::late
