// The one-pixel line as the toolkit's thin-line stroker steps it: one pixel per step along the
// longer axis, in its fixed point, half a pixel added at both ends, clipped against the picture
// one pixel outside its edges. Internal to the rasterizers.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

// Fixed point as the thin-line stroker keeps it: 26.6 for positions, 16.16 for slopes.
inline int fixed26Dot6(double v) { return static_cast<int>(v * 64.0); }
inline int fixed16Dot16Div(int a, int b) {
    if (std::abs(a) > 0x7fff) return static_cast<int>(static_cast<long long>(a) * (1 << 16) / b);
    return a * (1 << 16) / b;
}

// One pixel per step along the longer axis, from (x1, y1) to (x2, y2) in 26.6 fixed point.
// Plot(x, y) sets a pixel.
template <typename Plot>
void stepThinLine(int x1, int y1, int x2, int y2, Plot plot) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx < dy) {
        // Mostly vertical: one pixel per row, from the top.
        if (y1 > y2) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const int xinc = fixed16Dot16Div(x2 - x1, y2 - y1);
        int x = x1 * (1 << 10);
        // Square ends: half a pixel more at both ends.
        y1 -= 32;
        x -= xinc >> 1;
        y2 += 32;
        int y = (y1 + 32) >> 6;
        const int ys = (y2 + 32) >> 6;
        const int round = xinc > 0 ? 32 : 0;
        if (y == ys) return;
        x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
        do {
            plot(x >> 16, y);
            x += xinc;
        } while (++y < ys);
    } else {
        // Mostly horizontal: one pixel per column, from the left.
        if (dx == 0) return;
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int yinc = fixed16Dot16Div(y2 - y1, x2 - x1);
        int y = y1 * (1 << 10);
        x1 -= 32;
        y -= yinc >> 1;
        x2 += 32;
        int x = (x1 + 32) >> 6;
        const int xs = (x2 + 32) >> 6;
        const int round = yinc > 0 ? 32 : 0;
        if (x == xs) return;
        y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
        do {
            plot(x, y >> 16);
            y += yinc;
        } while (++x < xs);
    }
}

// Each segment points[k]..points[k + 1] as a separate one-pixel line, clipped to the picture.
void drawThinSegments(const PixelTarget& t, const Point* points, int count, std::uint32_t value);

}  // namespace detail
}  // namespace mv::raster
