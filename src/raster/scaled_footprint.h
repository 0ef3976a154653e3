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

// Positions in 32nds of a device pixel: a layout coordinate p lies at p * eighths * 4. A pixel is
// sampled just off its centre: at 32 x + 18 (1/16 more) at an even number of eighths, where every
// edge of a straight line along an axis lies on a multiple of 4 and every sample on none; at an odd
// number the edges of the thin band lie on even positions (its centre half a layout pixel, an odd
// number of 1/16, from a layout point's corner), so there the sample is at 32 x + 17 (1/32 more),
// on no even position: a band w device pixels wide holds exactly w samples across.
constexpr long long unitsPerPixel = 32;

// Where inside a device pixel the footprints sample it, at `eighths`.
constexpr long long sampleOffset(int eighths) { return eighths % 2 == 0 ? 18 : 17; }

struct ScaledPen {
    long long thinRadius;   // half the width-1 band
    long long thinCap;      // how far the band reaches beyond its end points
    long long thinOffset;   // from a layout point's corner to its pixel's centre
    long long roundRadius;  // 0 for a width-1 pen
    long long roundOffset;  // from a layout point's corner to the centre of the round pen (0 or less)
    long long sample;       // sampleOffset of the scale
};
inline ScaledPen scaledPen(int width, int eighths) {
    ScaledPen p;
    p.thinRadius = scaledPenWidth(1, eighths) * unitsPerPixel / 2;
    p.thinOffset = 2LL * eighths;  // half a layout pixel
    p.thinCap = std::max(p.thinOffset, p.thinRadius);
    p.roundRadius = width > 1 ? scaledPenWidth(width, eighths) * unitsPerPixel / 2 : 0;
    // The round pen is centred on the layout points' corners. Just above a whole scale, at 9/8,
    // 17/8, ..., a pen of whole device pixels is so much wider than its layout pixels that it
    // would reach into the thin line one layout row below (a curve lying on its zero line, erased,
    // would leave that line dashed): there the round pen moves up and to the left as far as that
    // takes, never so far that it stops holding the thin line of its own points.
    p.roundOffset = 0;
    if (width > 1 && eighths % 2 != 0) {
        const long long clear = 6LL * eighths - p.thinRadius - p.roundRadius;  // to the next row's thin line
        const long long hold = p.thinOffset + p.thinRadius - p.roundRadius;    // around its own thin line
        if (clear < 0 && clear >= hold) p.roundOffset = clear;
    }
    p.sample = sampleOffset(eighths);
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
ScaledShape scaledShape(Point a, Point b, int width, int eighths);

// Whether device pixel (x, y) lies in the shape.
bool insideScaledShape(const ScaledShape& s, int x, int y);

// The device pixels that can hold a pixel of either of the shape's parts (edges inclusive).
struct PixelBox {
    long long left, top, right, bottom;
};
PixelBox footprintBox(const ScaledShape& s);

// Any segment with any pen, row by row, clipped to the picture...
void drawScaledSegment(const PixelTarget& t, Point a, Point b, int width, int eighths, std::uint32_t value);
// ... and the same, every pixel of the box tested on its own: slower, and the yardstick of the above.
void drawScaledSegmentPixelByPixel(const PixelTarget& t, Point a, Point b, int width, int eighths, std::uint32_t value);

}  // namespace detail
}  // namespace mv::raster
