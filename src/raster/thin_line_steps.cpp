#include "raster/thin_line_steps.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

namespace {

inline void plot(const PixelTarget& t, int x, int y, std::uint32_t value) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
    t.pixels[static_cast<std::ptrdiff_t>(y) * t.stride + x] = value;
}

// Clipping in floating point against the picture grown by one pixel (two on the right and at the
// bottom), before the fixed-point stepping; false when nothing of the line is left.
bool clipThinLine(const PixelTarget& t, double& x1, double& y1, double& x2, double& y2) {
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

void thinLine(const PixelTarget& t, Point a, Point b, std::uint32_t value) {
    if (a == b) {
        plot(t, a.x, a.y, value);
        return;
    }
    if (insidePicture(t, a) && insidePicture(t, b)) {
        // Nothing to clip, and every pixel lies within the box of the two ends.
        std::uint32_t* const pixels = t.pixels;
        const std::ptrdiff_t stride = t.stride;
        stepThinLine(a.x * 64, a.y * 64, b.x * 64, b.y * 64,
                     [=](int x, int y) { pixels[y * stride + x] = value; });
        return;
    }
    double rx1 = a.x, ry1 = a.y, rx2 = b.x, ry2 = b.y;
    if (!clipThinLine(t, rx1, ry1, rx2, ry2)) return;
    stepThinLine(fixed26Dot6(rx1), fixed26Dot6(ry1), fixed26Dot6(rx2), fixed26Dot6(ry2),
                 [&](int x, int y) { plot(t, x, y, value); });
}

}  // namespace

void drawThinSegments(const PixelTarget& t, const Point* points, int count, std::uint32_t value) {
    for (int k = 0; k + 1 < count; ++k) thinLine(t, points[k], points[k + 1], value);
}

}  // namespace detail
}  // namespace mv::raster
