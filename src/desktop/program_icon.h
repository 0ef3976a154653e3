// The program's icon, drawn in code so the window, the desktop entry and the installer share it.
#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include "desktop/interface_names.h"

namespace mv::desktop {

// The pixel sizes shipped (and installed in the desktop's icon theme).
constexpr int programIconSizes[] = {16, 32, 48, 64, 128, 256};
// The scalable image's own side, in its units.
constexpr int programIconSvgSide = 256;

// One image of the icon at size x size pixels.
QImage drawProgramIcon(int size);
// The same shapes as a scalable SVG image.
QByteArray programIconSvg();
// All pixel sizes together, for the main window.
QIcon programIcon();

}  // namespace mv::desktop
