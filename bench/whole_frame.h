// A Demonstration's whole frame, step for step as its animation routine makes it: time label,
// parameters, rows, redraw and hand-over of the drawn region (presentFrame), frame after frame
// from the middle of a scene. The desktop's BM_Frame and the page's frame benchmark both run it.
#pragma once

#include <memory>
#include <string_view>

#include "raster/canvas.h"

namespace mv::bench {

class WholeFrames {
public:
    virtual ~WholeFrames() = default;
    // The next frame, handed over through presentFrame.
    virtual void next(raster::Canvas& dc) = 0;
};

// Draws the Demonstration's picture on dc (beginning a scene) and prepares its frames; null for a
// name the render tool does not know. The palette must exist.
std::unique_ptr<WholeFrames> startWholeFrames(std::string_view demo, raster::Canvas& dc);

}  // namespace mv::bench
