// How an animation thread reaches the main window: its display context and the presentation
// of each finished frame. The window (or a headless runner) sets the canvas; the presenter is the
// installed backend's (platform/backend.h).
#pragma once
#include "raster/canvas.h"

namespace mv::raster {

// The canvas that stands in for the main window's own display context.
Canvas& mainWindowCanvas();
void setMainWindowCanvas(Canvas* canvas);

// Hands a finished frame to the screen: the desktop's window repaints the canvas's dirty region
// and the frame waits until it is shown or one refresh period has passed; the page hands it to
// its 2D canvas and sleeps until the next refresh; headless the runner counts it and returns.
class FramePresenter {
public:
    // Called by an animation thread after each frame.
    virtual void present(Canvas& canvas) = 0;

protected:
    ~FramePresenter() = default;
};

// Called by an animation thread after each frame: the installed backend's presenter, if any.
void presentFrame(Canvas& canvas);

}  // namespace mv::raster
