#include "raster/line_rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

namespace mv::raster {

namespace {

using Wide = __int128;

inline void plot(const PixelTarget& t, int x, int y, std::uint32_t value) {
    if (x < 0 || y < 0 || x >= t.width || y >= t.height) return;
    t.pixels[static_cast<std::ptrdiff_t>(y) * t.stride + x] = value;
}

// Pixels x0..x1 of row y, clipped to the picture.
inline void span(const PixelTarget& t, int y, int x0, int x1, std::uint32_t value) {
    if (y < 0 || y >= t.height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, t.width - 1);
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
    for (int x = x0; x <= x1; ++x) row[x] = value;
}

// ---- one-pixel lines

// Fixed point as the thin-line stroker keeps it: 26.6 for positions, 16.16 for slopes.
inline int fixed26Dot6(double v) { return static_cast<int>(v * 64.0); }
inline int fixed16Dot16Div(int a, int b) {
    if (std::abs(a) > 0x7fff) return static_cast<int>(static_cast<long long>(a) * (1 << 16) / b);
    return a * (1 << 16) / b;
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

// One pixel per step along the longer axis, in the stroker's fixed point. Plot(x, y) sets a pixel.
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

// ---- two-pixel lines
//
// Exact decisions are made in doubled coordinates, where pixel centres are odd integers: the
// centre of pixel (x, y) is (2x + 1, 2y + 1), and the pen's radius is 2.

// Centre (cx, cy) relative to a, in doubled units, against the segment a..a + (ddx, ddy).
bool insideDoubled(Wide cx, Wide cy, Wide ddx, Wide ddy) {
    const Wide dot = cx * ddx + cy * ddy;
    const Wide length2 = ddx * ddx + ddy * ddy;
    if (dot <= 0) return cx * cx + cy * cy < 4;
    if (dot >= length2) {
        const Wide ex = cx - ddx, ey = cy - ddy;
        return ex * ex + ey * ey < 4;
    }
    const Wide cross = cx * ddy - cy * ddx;
    // The product cross^2 needs more than 128 bits only for coordinates far beyond any picture;
    // such a centre lies far from the segment anyway.
    const Wide limit = static_cast<Wide>(1) << 62;
    if (cross >= limit || cross <= -limit) return false;
    return cross * cross < 4 * length2;
}

// Pixel (px, py), relative to the segment's start, against the segment to (dx, dy).
inline bool insideRelative(long long px, long long py, long long dx, long long dy) {
    return insideDoubled(2 * static_cast<Wide>(px) + 1, 2 * static_cast<Wide>(py) + 1, 2 * static_cast<Wide>(dx),
                         2 * static_cast<Wide>(dy));
}

// The pixels of row py (relative to the segment's start) that the footprint of the segment to
// (dx, dy) covers: [first, last]; false when none. Estimated in floating point, then settled by
// the exact test at both ends.
bool footprintRow(long long dx, long long dy, long long py, long long& first, long long& last) {
    const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
    const double y = static_cast<double>(py) + 0.5;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double lo = infinity, hi = -infinity;
    const auto cover = [&](double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    };
    // The two round ends.
    if (std::fabs(y) < 1) {
        const double h = std::sqrt(1 - y * y);
        cover(-h, h);
    }
    if (std::fabs(y - fy) < 1) {
        const double h = std::sqrt(1 - (y - fy) * (y - fy));
        cover(fx - h, fx + h);
    }
    // The body: within 1 of the line and between the perpendiculars at the ends.
    const double length = std::sqrt(fx * fx + fy * fy);
    double bodyLo = -infinity, bodyHi = infinity;
    if (dy != 0) {
        const double a = (y * fx - length) / fy, b = (y * fx + length) / fy;
        bodyLo = std::max(bodyLo, std::min(a, b));
        bodyHi = std::min(bodyHi, std::max(a, b));
    } else if (std::fabs(y) >= 1) {
        bodyHi = -infinity;
    }
    if (dx != 0) {
        const double a = -y * fy / fx, b = (length * length - y * fy) / fx;
        bodyLo = std::max(bodyLo, std::min(a, b));
        bodyHi = std::min(bodyHi, std::max(a, b));
    } else if (y * fy < 0 || y * fy > fy * fy) {
        bodyHi = -infinity;
    }
    if (length > 0 && bodyLo < bodyHi) cover(bodyLo, bodyHi);
    if (!(lo < hi)) return false;
    // Pixel x has its centre at x + 0.5.
    long long a = static_cast<long long>(std::floor(lo - 0.5)) + 1;
    long long b = static_cast<long long>(std::ceil(hi - 0.5)) - 1;
    while (insideRelative(a - 1, py, dx, dy)) --a;
    while (a <= b && !insideRelative(a, py, dx, dy)) ++a;
    while (insideRelative(b + 1, py, dx, dy)) ++b;
    while (b >= a && !insideRelative(b, py, dx, dy)) --b;
    if (a > b) return false;
    first = a;
    last = b;
    return true;
}

// The footprints of short segments, by their extent (dx, dy) with 0 <= dx <= maxShapeDx and
// 0 <= dy <= maxShapeDy: rows -1..dy relative to the start, each as row, first column and last
// column. Curves of 2-pixel steps need only dx = 2; a shape is worked out once, the first time it
// is drawn, into static storage.
constexpr int maxShapeDx = 4;
constexpr int maxShapeDy = 127;
// A shape's rows are padded to a multiple of 4 by repeating its last row, so that rows are
// drawn four at a time.
constexpr int shapeRowGroup = 4;
constexpr int paddedShapeRows(int dy) { return (dy + 2 + shapeRowGroup - 1) / shapeRowGroup * shapeRowGroup; }
struct ShapeStarts {
    int start[maxShapeDy + 2];
    constexpr ShapeStarts() : start{} {
        for (int dy = 0; dy <= maxShapeDy; ++dy) start[dy + 1] = start[dy] + paddedShapeRows(dy);
    }
};
constexpr ShapeStarts shapeStarts;
constexpr int rowsPerShapeColumn = shapeStarts.start[maxShapeDy + 1];

// Pixels first .. first + last of the row'th row of the shape (row 0 is row -1 of the segment).
struct ShapeRow {
    std::int8_t first;
    std::uint8_t last;
    std::uint16_t row;
};
struct ShapeTable {
    std::atomic<bool> ready[maxShapeDx + 1][maxShapeDy + 1];
    // Every row has 2 to 4 pixels (so two overlapping pixel-pair stores cover it).
    bool pairRows[maxShapeDx + 1][maxShapeDy + 1];
    ShapeRow rows[maxShapeDx + 1][rowsPerShapeColumn];
    std::mutex filling;
};
ShapeTable shapes;

__attribute__((noinline)) void fillShape(int dx, int dy) {
    std::lock_guard<std::mutex> lock(shapes.filling);
    if (shapes.ready[dx][dy].load(std::memory_order_relaxed)) return;
    ShapeRow* rows = shapes.rows[dx] + shapeStarts.start[dy];
    bool pairs = true;
    const int rowCount = dy + 2;
    for (int r = 0; r < paddedShapeRows(dy); ++r) {
        const int row = std::min(r, rowCount - 1);
        long long first = 0, last = -1;
        (void)footprintRow(dx, dy, row - 1, first, last);
        pairs = pairs && last - first >= 1 && last - first <= 3;
        rows[r] = ShapeRow{static_cast<std::int8_t>(first), static_cast<std::uint8_t>(last - first),
                           static_cast<std::uint16_t>(row)};
    }
    shapes.pairRows[dx][dy] = pairs;
    shapes.ready[dx][dy].store(true, std::memory_order_release);
}

inline const ShapeRow* shapeOf(int dx, int dy) {
    if (!shapes.ready[dx][dy].load(std::memory_order_acquire)) fillShape(dx, dy);
    return shapes.rows[dx] + shapeStarts.start[dy];
}

// Shapes of 2 to 4 pixels per row (every shape with dx <= 2) inside the picture: two stores of a
// pixel pair per row, at its start and at its end, overlapping for fewer than four. Row lengths
// vary from row to row and shape lengths from segment to segment; loops over them would cost
// more in mispredicted branches than the stores they save.
inline void drawPairRows(std::uint32_t* start, std::ptrdiff_t step, const ShapeRow* rows, int paddedRows,
                         std::uint32_t value) {
    const std::uint64_t pair = value * 0x0000000100000001ull;
    for (int r = 0; r < paddedRows; r += shapeRowGroup) {
#pragma GCC unroll 4
        for (int k = 0; k < shapeRowGroup; ++k) {
            const ShapeRow e = rows[r + k];
            std::uint32_t* p = start + e.row * step + e.first;
            std::memcpy(p, &pair, sizeof pair);
            std::memcpy(p + e.last - 1, &pair, sizeof pair);
        }
    }
}

// The footprint of the segment a..b, any size, clipped to the picture.
__attribute__((noinline)) void wideSegmentClipped(const PixelTarget& t, Point a, Point b, std::uint32_t value) {
    if (b.x < a.x) std::swap(a, b);  // the footprint does not depend on the direction
    const long long dx = static_cast<long long>(b.x) - a.x;
    const long long dy = static_cast<long long>(b.y) - a.y;
    const long long ady = dy < 0 ? -dy : dy;
    if (dx <= maxShapeDx && ady <= maxShapeDy) {
        // A shape mirrored upwards for a rising segment: row o below the start becomes row -1 - o.
        const ShapeRow* rows = shapeOf(static_cast<int>(dx), static_cast<int>(ady));
        const int down = dy < 0 ? -1 : 1;
        const int y0 = down > 0 ? a.y - 1 : a.y;
        for (int r = 0; r < ady + 2; ++r) {
            span(t, y0 + down * rows[r].row, a.x + rows[r].first, a.x + rows[r].first + rows[r].last, value);
        }
        return;
    }
    // Long or steep segments: row by row, only the rows inside the picture.
    const long long top = std::max<long long>(std::min(a.y, b.y) - 1, 0);
    const long long bottom = std::min<long long>(std::max(a.y, b.y), t.height - 1);
    for (long long y = top; y <= bottom; ++y) {
        long long first, last;
        if (!footprintRow(dx, dy, y - a.y, first, last)) continue;
        first = std::max<long long>(first + a.x, 0);
        last = std::min<long long>(last + a.x, t.width - 1);
        if (first <= last) span(t, static_cast<int>(y), static_cast<int>(first), static_cast<int>(last), value);
    }
}

// The footprint of the segment a..b.
inline void wideSegment(const PixelTarget& t, Point a, Point b, std::uint32_t value) {
    if (b.x < a.x) std::swap(a, b);
    const int dx = b.x - a.x, dy = b.y - a.y;  // no overflow for segments that reach the fast path
    const bool inside = a.x >= 1 && b.x < t.width && std::min(a.y, b.y) >= 1 && std::max(a.y, b.y) < t.height;
    const int ady = dy < 0 ? -dy : dy;
    if (inside && dx <= 2 && ady <= maxShapeDy) {
        const ShapeRow* rows = shapeOf(dx, ady);
        if (shapes.pairRows[dx][ady]) {
            const std::ptrdiff_t stride = t.stride;
            const std::ptrdiff_t y0 = dy < 0 ? a.y : a.y - 1;
            drawPairRows(t.pixels + y0 * stride + a.x, dy < 0 ? -stride : stride, rows, paddedShapeRows(ady), value);
            return;
        }
    }
    wideSegmentClipped(t, a, b, value);
}

// The one-pixel lines of curve steps, from a point to the point two columns to its right and dy
// rows down (dy in -maxShapeDy..maxShapeDy): their pixels relative to the start, worked out once
// by the stroker's own stepping and padded to a multiple of 4 by repeating the last pixel.
constexpr int thinStepGroup = 4;
// One pixel per row (or per column for |dy| below 3): at most maxShapeDy + 1, padded.
constexpr int thinStepSlot = (maxShapeDy + 1 + thinStepGroup - 1) / thinStepGroup * thinStepGroup;

struct ThinPixel {
    std::int16_t row;
    std::int16_t column;
};
struct ThinStepTable {
    std::atomic<bool> ready[2 * maxShapeDy + 1];
    std::uint8_t count[2 * maxShapeDy + 1];  // pixels before padding
    ThinPixel pixels[2 * maxShapeDy + 1][thinStepSlot];
    std::mutex filling;
};
ThinStepTable thinSteps;

__attribute__((noinline)) void fillThinStep(int dy) {
    std::lock_guard<std::mutex> lock(thinSteps.filling);
    const int slot = dy + maxShapeDy;
    if (thinSteps.ready[slot].load(std::memory_order_relaxed)) return;
    ThinPixel* p = thinSteps.pixels[slot];
    int n = 0;
    stepThinLine(0, 0, 2 * 64, dy * 64, [&](int x, int y) {
        if (n < thinStepSlot) p[n++] = ThinPixel{static_cast<std::int16_t>(y), static_cast<std::int16_t>(x)};
    });
    thinSteps.count[slot] = static_cast<std::uint8_t>(n);
    for (int k = n; k < thinStepSlot; ++k) p[k] = p[n - 1];
    thinSteps.ready[slot].store(true, std::memory_order_release);
}

inline const ThinPixel* thinStepOf(int dy) {
    const int slot = dy + maxShapeDy;
    if (!thinSteps.ready[slot].load(std::memory_order_acquire)) fillThinStep(dy);
    return thinSteps.pixels[slot];
}

// A curve's run of steps (see PolylineExtent) lying at least `margin` pixels inside the picture.
bool drawsCurveSteps(const PixelTarget& t, const PolylineExtent& e, int margin) {
    return e.curveSteps && e.left >= margin && e.top >= margin && e.right < t.width && e.bottom < t.height;
}

// ---- curve steps as offsets in one picture

constexpr int curveStepShapes = 2 * maxShapeDy + 1;  // dy from -maxShapeDy to maxShapeDy
// A wide step's rows need one pixel-pair store each (two pixels) or two (three or four), padded
// to a multiple of 4 by repeating the last store.
constexpr int paddedPairStores(int ady) { return (2 * (ady + 2) + 3) / 4 * 4; }
struct StepStarts {
    int wide[curveStepShapes + 1];
    int thin[curveStepShapes + 1];
    constexpr StepStarts() : wide{}, thin{} {
        for (int slot = 0; slot < curveStepShapes; ++slot) {
            const int ady = slot < maxShapeDy ? maxShapeDy - slot : slot - maxShapeDy;
            wide[slot + 1] = wide[slot] + paddedPairStores(ady);
            thin[slot + 1] = thin[slot] + thinStepSlot;
        }
    }
};
constexpr StepStarts stepStarts;

}  // namespace

struct CurveStepOffsets {
    int stride;
    bool wideReady[curveStepShapes];
    bool thinReady[curveStepShapes];
    std::uint16_t wideCount[curveStepShapes];  // padded
    std::uint8_t thinCount[curveStepShapes];   // padded
    // Pixel-pair stores and pixels, relative to the step's start point.
    std::int32_t wide[stepStarts.wide[curveStepShapes]];
    std::int32_t thin[stepStarts.thin[curveStepShapes]];
};

CurveStepOffsets* createCurveStepOffsets(int stride) {
    auto* o = new CurveStepOffsets{};
    o->stride = stride;
    return o;
}

void deleteCurveStepOffsets(CurveStepOffsets* offsets) { delete offsets; }

namespace {

// The wide shape of the step by dy, as pair-store offsets; nullptr if its rows are not all of 2
// to 4 pixels.
const std::int32_t* wideStepOffsets(CurveStepOffsets& o, int dy) {
    const int slot = dy + maxShapeDy;
    std::int32_t* stores = o.wide + stepStarts.wide[slot];
    if (!o.wideReady[slot]) {
        const int ady = dy < 0 ? -dy : dy;
        const ShapeRow* shape = shapeOf(2, ady);
        if (!shapes.pairRows[2][ady]) return nullptr;
        // Row r of the shape lies r - 1 rows below the start, or r rows above it, mirrored, for a
        // rising step (see wideSegmentClipped).
        int n = 0;
        for (int r = 0; r < ady + 2; ++r) {
            const int y = dy < 0 ? -shape[r].row : shape[r].row - 1;
            const std::int32_t first = y * o.stride + shape[r].first;
            stores[n++] = first;
            if (shape[r].last > 1) stores[n++] = first + shape[r].last - 1;
        }
        const int padded = (n + 3) / 4 * 4;
        for (int k = n; k < padded; ++k) stores[k] = stores[n - 1];
        o.wideCount[slot] = static_cast<std::uint16_t>(padded);
        o.wideReady[slot] = true;
    }
    return stores;
}

const std::int32_t* thinStepOffsets(CurveStepOffsets& o, int dy) {
    const int slot = dy + maxShapeDy;
    std::int32_t* pixels = o.thin + stepStarts.thin[slot];
    if (!o.thinReady[slot]) {
        const ThinPixel* step = thinStepOf(dy);
        const int padded = (thinSteps.count[slot] + thinStepGroup - 1) / thinStepGroup * thinStepGroup;
        for (int n = 0; n < padded; ++n) pixels[n] = step[n].row * o.stride + step[n].column;
        o.thinCount[slot] = static_cast<std::uint8_t>(padded);
        o.thinReady[slot] = true;
    }
    return pixels;
}

}  // namespace

PolylineExtent measurePolyline(const Point* points, int count) {
    PolylineExtent e{points[0].x, points[0].y, points[0].x, points[0].y, false};
    // Steps are checked in unsigned arithmetic, which wraps harmlessly for any coordinates; no
    // early exit: for the curves' short polylines a few more operations cost less than branches.
    unsigned offStep = count < 2;
    for (int k = 1; k < count; ++k) {
        const int x = points[k].x, y = points[k].y;
        e.left = x < e.left ? x : e.left;
        e.right = x > e.right ? x : e.right;
        e.top = y < e.top ? y : e.top;
        e.bottom = y > e.bottom ? y : e.bottom;
        const unsigned dx = static_cast<unsigned>(x) - static_cast<unsigned>(points[k - 1].x);
        const unsigned dy = static_cast<unsigned>(y) - static_cast<unsigned>(points[k - 1].y);
        offStep |= (dx ^ 2u) | static_cast<unsigned>(dy + maxShapeDy > 2u * maxShapeDy);
    }
    e.curveSteps = offStep == 0;
    return e;
}

void rasterizeThinSegments(const PixelTarget& target, const Point* points, int count, std::uint32_t value) {
    if (count < 1) return;
    rasterizeThinSegments(target, points, count, value, measurePolyline(points, count));
}

void rasterizeWidePolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value) {
    if (count < 1) return;
    rasterizeWidePolyline(target, points, count, value, measurePolyline(points, count));
}

void rasterizeThinSegments(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                           const PolylineExtent& extent) {
    if (drawsCurveSteps(target, extent, 0) && target.offsets && target.offsets->stride == target.stride) {
        CurveStepOffsets& o = *target.offsets;
        for (int k = 0; k + 1 < count; ++k) {
            const int dy = points[k + 1].y - points[k].y;
            const std::int32_t* step = thinStepOffsets(o, dy);
            std::uint32_t* const start =
                target.pixels + static_cast<std::ptrdiff_t>(points[k].y) * target.stride + points[k].x;
            const int padded = o.thinCount[dy + maxShapeDy];
            for (int n = 0; n < padded; n += thinStepGroup) {
#pragma GCC unroll 4
                for (int j = 0; j < thinStepGroup; ++j) start[step[n + j]] = value;
            }
        }
        return;
    }
    for (int k = 0; k + 1 < count; ++k) thinLine(target, points[k], points[k + 1], value);
}

void rasterizeWidePolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                           const PolylineExtent& extent) {
    // The moving curves: points two columns apart from left to right, inside the picture (with
    // room for the pen's reach above and to the left), on a picture that keeps the step offsets.
    // Their checks are made once per polyline; any other polyline is drawn segment by segment.
    if (drawsCurveSteps(target, extent, 1) && target.offsets && target.offsets->stride == target.stride) {
        CurveStepOffsets& o = *target.offsets;
        const std::uint64_t pair = value * 0x0000000100000001ull;
        for (int k = 0; k + 1 < count; ++k) {
            const Point a = points[k];
            const int dy = points[k + 1].y - a.y;
            const std::int32_t* stores = wideStepOffsets(o, dy);
            if (!stores) {
                wideSegmentClipped(target, a, points[k + 1], value);
                continue;
            }
            std::uint32_t* const start = target.pixels + static_cast<std::ptrdiff_t>(a.y) * target.stride + a.x;
            const int padded = o.wideCount[dy + maxShapeDy];
            for (int n = 0; n < padded; n += 4) {
#pragma GCC unroll 4
                for (int j = 0; j < 4; ++j) std::memcpy(start + stores[n + j], &pair, sizeof pair);
            }
        }
        return;
    }
    bool drawn = false;
    for (int k = 0; k + 1 < count; ++k) {
        // A zero-length segment adds nothing its neighbours do not cover.
        if (points[k] == points[k + 1]) continue;
        wideSegment(target, points[k], points[k + 1], value);
        drawn = true;
    }
    // All points in one place: the pen's dot.
    if (!drawn && count > 0) wideSegment(target, points[0], points[0], value);
}

bool insideWideFootprint(Point a, Point b, int x, int y) {
    return insideRelative(static_cast<long long>(x) - a.x, static_cast<long long>(y) - a.y,
                          static_cast<long long>(b.x) - a.x, static_cast<long long>(b.y) - a.y);
}

}  // namespace mv::raster
