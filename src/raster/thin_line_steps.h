// The one-pixel line as the toolkit's thin-line stroker steps it: one pixel per step along the
// longer axis, in its fixed point, half a pixel added at both ends, clipped against the picture
// one pixel outside its edges. Internal to the rasterizers; all inline, as the drawing of every
// polyline runs through it.
#pragma once
#include <cstddef>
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

inline void plot(const PixelTarget& t, int x, int y, std::uint32_t value) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
    t.pixels[static_cast<std::ptrdiff_t>(y) * t.stride + x] = value;
}

// Clipping in floating point against the picture grown by one pixel (two on the right and at the
// bottom), before the fixed-point stepping; false when nothing of the line is left.
inline bool clipThinLine(const PixelTarget& t, double& x1, double& y1, double& x2, double& y2) {
    const double xmin = -1, xmax = t.width + 1, ymin = -1, ymax = t.height + 1;
    if (x1 < xmin) {
        if (x2 <= xmin) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

inline bool insidePicture(const PixelTarget& t, Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < t.width && p.y < t.height;
}

inline void thinLine(const PixelTarget& t, Point a, Point b, std::uint32_t value) {
    if (a == b) {
        plot(t, a.x, a.y, value);
        return;
    }
    if (insidePicture(t, a) && insidePicture(t, b)) {
        // Nothing to clip, and every pixel lies within the box of the two ends.
        std::uint32_t* const pixels = t.pixels;
        const std::ptrdiff_t stride = t.stride;
        stepThinLine(a.x * 64, a.y * 64, b.x * 64, b.y * 64, [=](int x, int y) { pixels[y * stride + x] = value; });
        return;
    }
    double rx1 = a.x, ry1 = a.y, rx2 = b.x, ry2 = b.y;
    if (!clipThinLine(t, rx1, ry1, rx2, ry2)) return;
    stepThinLine(fixed26Dot6(rx1), fixed26Dot6(ry1), fixed26Dot6(rx2), fixed26Dot6(ry2),
                 [&](int x, int y) { plot(t, x, y, value); });
}

// Each segment points[k]..points[k + 1] as a separate one-pixel line, clipped to the picture.
inline void drawThinSegments(const PixelTarget& t, const Point* points, int count, std::uint32_t value) {
    for (int k = 0; k + 1 < count; ++k) thinLine(t, points[k], points[k + 1], value);
}

}  // namespace detail
}  // namespace mv::raster
