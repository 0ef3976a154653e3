// Handing a frame to the page: the rectangles drawn since the last hand-over are copied from the
// canvas's pixels to the page's 2D canvas, joined where fewer rectangles cost less to copy
// (web/page_copy_rectangles).
#pragma once

#include "raster/canvas.h"

namespace mv::web {

void showPicture(raster::Canvas& canvas);

}  // namespace mv::web
