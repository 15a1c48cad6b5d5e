#pragma once
// The program's own pictures, kept as text pixel maps in the resources folder and built into the program.

#include <QCursor>
#include <QIcon>

namespace ortelo::qt {

// The window and notification icon, in its 32- and 16-pixel pictures.
QIcon ProgramIcon();

// The pointer of Rotate mode, with its hot spot.
QCursor RotatePointer();

}  // namespace ortelo::qt
