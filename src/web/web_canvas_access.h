// The browser edition's look inside its canvas: the pixels the page copies to its 2D canvas,
// row by row with no padding, in the 2D canvas's byte order (red, green, blue, alpha).
#pragma once
#include <cstdint>

#include "platform/canvas.h"

namespace mv::web {

const std::uint32_t* canvasPagePixels(const platform::Canvas& canvas);

}  // namespace mv::web
