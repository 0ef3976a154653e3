#include "platform/scaled_line_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace mv::platform {

namespace {

using Wide = __int128;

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

ScaledPen scaledPen(int width, int quarters) {
    ScaledPen p;
    p.thinRadius = scaledPenWidth(1, quarters) * unitsPerPixel / 2;
    p.thinOffset = 2LL * quarters;  // half a layout pixel
    p.thinCap = std::max(p.thinOffset, p.thinRadius);
    p.roundRadius = width > 1 ? scaledPenWidth(width, quarters) * unitsPerPixel / 2 : 0;
    return p;
}

struct Segment {
    long long ax, ay, dx, dy;  // start and extent, in units
};

// (sx, sy) relative to the segment's start: inside the band of half-width r whose ends reach
// `cap` beyond both end points (a square of half-side cap around a point when the segment has
// no length).
bool insideBand(long long sx, long long sy, const Segment& s, long long r, long long cap) {
    if (s.dx == 0 && s.dy == 0) return std::llabs(sx) < cap && std::llabs(sy) < cap;
    const Wide dot = static_cast<Wide>(sx) * s.dx + static_cast<Wide>(sy) * s.dy;
    const Wide length2 = static_cast<Wide>(s.dx) * s.dx + static_cast<Wide>(s.dy) * s.dy;
    const Wide cross = static_cast<Wide>(sx) * s.dy - static_cast<Wide>(sy) * s.dx;
    if (cross * cross >= static_cast<Wide>(r) * r * length2) return false;
    const Wide reach2 = static_cast<Wide>(cap) * cap * length2;  // (cap * length)^2
    if (dot < 0 && dot * dot >= reach2) return false;
    const Wide beyond = dot - length2;
    if (beyond > 0 && beyond * beyond >= reach2) return false;
    return true;
}

// Closer than r to the segment.
bool insideRound(long long sx, long long sy, const Segment& s, long long r) {
    const Wide r2 = static_cast<Wide>(r) * r;
    const Wide dot = static_cast<Wide>(sx) * s.dx + static_cast<Wide>(sy) * s.dy;
    const Wide length2 = static_cast<Wide>(s.dx) * s.dx + static_cast<Wide>(s.dy) * s.dy;
    if (dot <= 0) return static_cast<Wide>(sx) * sx + static_cast<Wide>(sy) * sy < r2;
    if (dot >= length2) {
        const Wide ex = sx - s.dx, ey = sy - s.dy;
        return ex * ex + ey * ey < r2;
    }
    const Wide cross = static_cast<Wide>(sx) * s.dy - static_cast<Wide>(sy) * s.dx;
    return cross * cross < r2 * length2;
}

struct SegmentShape {
    Segment thin;   // through the pixel centres
    Segment round;  // through the corners
    ScaledPen pen;
};

SegmentShape shapeOf(Point a, Point b, int width, int quarters) {
    SegmentShape s;
    s.pen = scaledPen(width, quarters);
    const long long k = 4LL * quarters;
    s.round = Segment{a.x * k, a.y * k, (static_cast<long long>(b.x) - a.x) * k, (static_cast<long long>(b.y) - a.y) * k};
    s.thin = Segment{s.round.ax + s.pen.thinOffset, s.round.ay + s.pen.thinOffset, s.round.dx, s.round.dy};
    return s;
}

bool inside(const SegmentShape& s, int x, int y) {
    const long long px = x * unitsPerPixel + 9, py = y * unitsPerPixel + 9;
    if (insideBand(px - s.thin.ax, py - s.thin.ay, s.thin, s.pen.thinRadius, s.pen.thinCap)) return true;
    return s.pen.roundRadius > 0 && insideRound(px - s.round.ax, py - s.round.ay, s.round, s.pen.roundRadius);
}

long long floorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Points beyond any picture (a curve thrown far off by extreme settings) are moved along their
// segment to within 2^23 layout pixels, which keeps every product of the tests above in range.
constexpr double farLimit = 1 << 23;
bool isFar(Point p) { return std::abs(static_cast<double>(p.x)) > farLimit || std::abs(static_cast<double>(p.y)) > farLimit; }

// Cuts a..b to the square |x|, |y| <= farLimit; false when nothing of it is left.
bool bringNear(Point& a, Point& b) {
    double t0 = 0, t1 = 1;
    const double ax = a.x, ay = a.y, dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax + farLimit, farLimit - ax, ay + farLimit, farLimit - ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
    const Point na{static_cast<int>(std::lround(ax + t0 * dx)), static_cast<int>(std::lround(ay + t0 * dy))};
    const Point nb{static_cast<int>(std::lround(ax + t1 * dx)), static_cast<int>(std::lround(ay + t1 * dy))};
    a = na;
    b = nb;
    return true;
}

void drawSegment(const PixelTarget& t, Point a, Point b, int width, int quarters, std::uint32_t value) {
    if ((isFar(a) || isFar(b)) && !bringNear(a, b)) return;
    const SegmentShape s = shapeOf(a, b, width, quarters);
    // The box that holds both shapes, in device pixels, clipped to the picture.
    const long long reach = std::max({s.pen.thinCap, s.pen.thinRadius, s.pen.roundRadius}) + s.pen.thinOffset;
    const long long x0 = std::min(s.round.ax, s.round.ax + s.round.dx) - reach;
    const long long x1 = std::max(s.round.ax, s.round.ax + s.round.dx) + reach;
    const long long y0 = std::min(s.round.ay, s.round.ay + s.round.dy) - reach;
    const long long y1 = std::max(s.round.ay, s.round.ay + s.round.dy) + reach;
    const long long left = std::max<long long>(floorDiv(x0, unitsPerPixel) - 1, 0);
    const long long right = std::min<long long>(floorDiv(x1, unitsPerPixel) + 1, t.width - 1);
    const long long top = std::max<long long>(floorDiv(y0, unitsPerPixel) - 1, 0);
    const long long bottom = std::min<long long>(floorDiv(y1, unitsPerPixel) + 1, t.height - 1);
    // Every pixel of either shape lies within `near` of the round shape's segment: a row needs
    // testing only across the part of the segment within that many rows, widened by as much.
    const double near = std::max(static_cast<double>(s.pen.roundRadius),
                                 std::sqrt(2.0) * static_cast<double>(s.pen.thinOffset) +
                                     std::hypot(static_cast<double>(s.pen.thinRadius), static_cast<double>(s.pen.thinCap))) +
                        1.0;
    const double ax = static_cast<double>(s.round.ax), ay = static_cast<double>(s.round.ay);
    const double dx = static_cast<double>(s.round.dx), dy = static_cast<double>(s.round.dy);
    for (long long y = top; y <= bottom; ++y) {
        const double sy = static_cast<double>(y * unitsPerPixel + 9);
        double t0 = 0, t1 = 1;
        if (dy != 0) {
            t0 = (sy - near - ay) / dy;
            t1 = (sy + near - ay) / dy;
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::max(t0, 0.0);
            t1 = std::min(t1, 1.0);
            if (t0 > t1) continue;
        } else if (std::abs(sy - ay) > near) {
            continue;
        }
        const double xa = ax + t0 * dx, xb = ax + t1 * dx;
        const long long from = std::max<long long>(
            left, static_cast<long long>(std::floor((std::min(xa, xb) - near) / unitsPerPixel)) - 1);
        const long long to = std::min<long long>(
            right, static_cast<long long>(std::ceil((std::max(xa, xb) + near) / unitsPerPixel)) + 1);
        std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
        for (long long x = from; x <= to; ++x) {
            if (inside(s, static_cast<int>(x), static_cast<int>(y))) row[x] = value;
        }
    }
}

}  // namespace

int scaledPenWidth(int width, int quarters) {
    // The thin pen: the whole device pixels of one layout pixel, at least one. A wider pen adds
    // the rest of its width rounded up, so that it holds the thin line of the same points (which
    // lies half a layout pixel to the right and below) when it runs along an axis.
    const int thin = std::max(1, quarters / 4);
    if (width <= 1) return thin;
    return thin + ((width - 1) * quarters + 3) / 4;
}

void rasterizeScaledPolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                             int width, int quarters) {
    if (count < 1 || quarters < 1) return;
    if (count == 1) {
        drawSegment(target, points[0], points[0], width, quarters, value);
        return;
    }
    for (int k = 0; k + 1 < count; ++k) drawSegment(target, points[k], points[k + 1], width, quarters, value);
}

bool insideScaledFootprint(Point a, Point b, int width, int quarters, int x, int y) {
    return inside(shapeOf(a, b, width, quarters), x, y);
}

}  // namespace mv::platform
