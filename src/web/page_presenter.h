// The page's frame presenter, the web backend's: each frame goes to the page's 2D canvas, then
// the page has the module back until its next display refresh, so that it draws and takes clicks
// and keys meanwhile.
#pragma once
#include "raster/display.h"

namespace mv::web {

raster::FramePresenter& pagePresenter();

// What every presenter of the page does with a frame before it hands the page back: the changed
// rectangles to the 2D canvas (page_picture), the frame counted (page_frame_times).
void showFrame(raster::Canvas& canvas);

}  // namespace mv::web
