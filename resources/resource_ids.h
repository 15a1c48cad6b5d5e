#pragma once
// Resource numbers shared by ortelo.rc and the program. Plain macros, because the resource compiler reads
// nothing else.

#define IDI_ORTELO 1  // the window icon, also the notification-area icon
#define IDC_ROTATE 2  // the pointer of Rotate mode
