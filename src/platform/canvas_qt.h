// The Qt side of the canvas, for the window that shows it and for tests that look inside.
#pragma once
#include <QFont>
#include <QImage>

#include "platform/canvas.h"

namespace mv::platform {

// The picture itself; read it only while holding canvas.mutex().
const QImage& canvasImage(const Canvas& canvas);
// The Qt font behind a font object and the baseline offset from the top of its cell.
const QFont& qtFont(Font font);
int fontAscent(Font font);

}  // namespace mv::platform
