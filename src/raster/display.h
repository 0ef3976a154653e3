// How an animation thread reaches the main window: its display context and the presentation
// of each finished frame. The window (or a headless runner) installs both.
#pragma once
#include "raster/canvas.h"

namespace mv::raster {

// The canvas that stands in for the main window's own display context.
Canvas& mainWindowCanvas();
void setMainWindowCanvas(Canvas* canvas);

// Called by an animation thread after each frame. The installed presenter hands the frame to the
// screen and waits until it is shown or one refresh period has passed; headless it returns at once.
using FramePresenter = void (*)(Canvas& canvas, void* context);
void setFramePresenter(FramePresenter presenter, void* context);
void presentFrame(Canvas& canvas);

}  // namespace mv::raster
