#pragma once
// The functions of comctl32, shell32 and version.dll, which only the dialog, the About box and the notification
// icon need. Imported, the libraries would be loaded and initialised (comctl32 registering its window classes)
// before the program's first line runs, and so before the ruler could reach the screen; called through here,
// each is loaded at the first call, once the ruler has been painted, and stays for the rest of the program's
// life. Each function is the system's function of the same name; where the library or the function cannot be
// found, it fails as that function fails.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

namespace ortelo::win32::late {

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls);
BOOL SetWindowSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);
LRESULT DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL Shell_NotifyIconW(DWORD message, NOTIFYICONDATAW* data);

DWORD GetFileVersionInfoSizeW(const wchar_t* path, DWORD* handle);
BOOL GetFileVersionInfoW(const wchar_t* path, DWORD handle, DWORD size, void* data);
BOOL VerQueryValueW(const void* block, const wchar_t* subBlock, void** buffer, UINT* length);

}  // namespace ortelo::win32::late
