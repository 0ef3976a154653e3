// The platform's points, rectangles and colours, as the pixel code names them.
#pragma once
#include "platform/geometry.h"

namespace mv::raster {

using platform::Point;
using platform::Rect;
using platform::Rgb;
using platform::rgb;
using platform::Size;

}  // namespace mv::raster
