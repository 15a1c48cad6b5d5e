// e2e_refusal_hook.dll: a window-creation hook that the driver sets on the whole desktop, so the system loads it
// into the program under test. It refuses the windows of the class named in E2E_REFUSE_CLASS (and, with
// E2E_REFUSE_PARENT, only those whose parent is of that class) in a process that has the variables: the one
// the driver started. Everywhere else it lets every window be made.

#include <windows.h>

namespace {

bool IsOfClass(HWND window, const wchar_t* windowClass) {
    wchar_t name[64] = {};
    return window != nullptr && GetClassNameW(window, name, 64) > 0 && lstrcmpiW(name, windowClass) == 0;
}

bool Refused(HWND window, HWND parent) {
    wchar_t windowClass[64] = {};
    wchar_t parentClass[64] = {};
    if (GetEnvironmentVariableW(L"E2E_REFUSE_CLASS", windowClass, 64) == 0 || !IsOfClass(window, windowClass)) {
        return false;
    }
    return GetEnvironmentVariableW(L"E2E_REFUSE_PARENT", parentClass, 64) == 0 || IsOfClass(parent, parentClass);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND &&
        Refused(reinterpret_cast<HWND>(wParam), reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent)) {
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
