// A segment's footprint at a layout scale (scaled_line_rasterizer.h): the exact test of a device
// pixel, the box that holds the footprint, and any segment drawn row by row from that test.
// Internal to the rasterizers.
#pragma once
#include <algorithm>
#include <cstdint>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_line_rasterizer.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// Positions in sixteenths of a device pixel: a layout coordinate p lies at p * quarters * 4, and
// a pixel is sampled at 16 x + 9 (its centre and 1/16 more). Every edge of a straight line along
// an axis then lies on an even position and no sample on one.
constexpr long long unitsPerPixel = 16;

struct ScaledPen {
    long long thinRadius;   // half the width-1 band
    long long thinCap;      // how far the band reaches beyond its end points
    long long thinOffset;   // from a layout point's corner to its pixel's centre
    long long roundRadius;  // 0 for a width-1 pen
};
inline ScaledPen scaledPen(int width, int quarters) {
    ScaledPen p;
    p.thinRadius = scaledPenWidth(1, quarters) * unitsPerPixel / 2;
    p.thinOffset = 2LL * quarters;  // half a layout pixel
    p.thinCap = std::max(p.thinOffset, p.thinRadius);
    p.roundRadius = width > 1 ? scaledPenWidth(width, quarters) * unitsPerPixel / 2 : 0;
    return p;
}

struct ScaledSegment {
    long long ax, ay, dx, dy;  // start and extent, in units
};

struct ScaledShape {
    ScaledSegment thin;   // through the pixel centres
    ScaledSegment round;  // through the corners
    ScaledPen pen;
};
// The shape of the segment a..b (layout points).
ScaledShape scaledShape(Point a, Point b, int width, int quarters);

// Whether device pixel (x, y) lies in the shape.
bool insideScaledShape(const ScaledShape& s, int x, int y);

// The device pixels that can hold a pixel of either of the shape's parts (edges inclusive).
struct PixelBox {
    long long left, top, right, bottom;
};
PixelBox footprintBox(const ScaledShape& s);

// Any segment with any pen, row by row, clipped to the picture...
void drawScaledSegment(const PixelTarget& t, Point a, Point b, int width, int quarters, std::uint32_t value);
// ... and the same, every pixel of the box tested on its own: slower, and the yardstick of the above.
void drawScaledSegmentPixelByPixel(const PixelTarget& t, Point a, Point b, int width, int quarters,
                                   std::uint32_t value);

}  // namespace detail
}  // namespace mv::raster
