// The program's icon, drawn in code so the window, the desktop entry and the installer share it.
#pragma once
#include <QIcon>
#include <QImage>

namespace mv {

// One image of the icon at size x size pixels (16, 32 and 48 are the sizes shipped).
QImage drawProgramIcon(int size);
// The three sizes together, for the main window.
QIcon programIcon();

}  // namespace mv
