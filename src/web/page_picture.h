// Handing a frame to the page: the rectangles drawn since the last hand-over are copied from the
// canvas's pixels to the page's 2D canvas.
#pragma once

#include "platform/canvas.h"

namespace mv::web {

void showPicture(platform::Canvas& canvas);

}  // namespace mv::web
