#include "raster/scaled_footprint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "raster/scaled_line_rasterizer.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

namespace {

using Wide = __int128;

// (sx, sy) relative to the segment's start: inside the band of half-width r whose ends reach
// `cap` beyond both end points (a square of half-side cap around a point when the segment has
// no length).
bool insideBand(long long sx, long long sy, const ScaledSegment& s, long long r, long long cap) {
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
bool insideRound(long long sx, long long sy, const ScaledSegment& s, long long r) {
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

}  // namespace

ScaledShape scaledShape(Point a, Point b, int width, int eighths) {
    ScaledShape s;
    s.pen = scaledPen(width, eighths);
    const long long k = 4LL * eighths;
    const long long ax = a.x * k, ay = a.y * k;
    s.round = ScaledSegment{ax + s.pen.roundOffset, ay + s.pen.roundOffset, (static_cast<long long>(b.x) - a.x) * k,
                            (static_cast<long long>(b.y) - a.y) * k};
    s.thin = ScaledSegment{ax + s.pen.thinOffset, ay + s.pen.thinOffset, s.round.dx, s.round.dy};
    return s;
}

bool insideScaledShape(const ScaledShape& s, int x, int y) {
    const long long px = x * unitsPerPixel + s.pen.sample, py = y * unitsPerPixel + s.pen.sample;
    if (insideBand(px - s.thin.ax, py - s.thin.ay, s.thin, s.pen.thinRadius, s.pen.thinCap)) return true;
    return s.pen.roundRadius > 0 && insideRound(px - s.round.ax, py - s.round.ay, s.round, s.pen.roundRadius);
}

namespace {

long long floorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Points beyond any picture (a curve thrown far off by extreme settings) are moved along their
// segment to within 2^22 layout pixels, which keeps every product of the tests above in range
// (positions below 2^31 units at the canvas's largest scale, 16).
constexpr double farLimit = 1 << 22;
bool isFar(Point p) {
    return std::abs(static_cast<double>(p.x)) > farLimit || std::abs(static_cast<double>(p.y)) > farLimit;
}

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
        if (p[k] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
    const Point na{static_cast<int>(std::lround(ax + t0 * dx)), static_cast<int>(std::lround(ay + t0 * dy))};
    const Point nb{static_cast<int>(std::lround(ax + t1 * dx)), static_cast<int>(std::lround(ay + t1 * dy))};
    a = na;
    b = nb;
    return true;
}

}  // namespace

PixelBox footprintBox(const ScaledShape& s) {
    const long long reach =
        std::max({s.pen.thinCap, s.pen.thinRadius, s.pen.roundRadius}) + s.pen.thinOffset - s.pen.roundOffset;
    const long long x0 = std::min(s.round.ax, s.round.ax + s.round.dx) - reach;
    const long long x1 = std::max(s.round.ax, s.round.ax + s.round.dx) + reach;
    const long long y0 = std::min(s.round.ay, s.round.ay + s.round.dy) - reach;
    const long long y1 = std::max(s.round.ay, s.round.ay + s.round.dy) + reach;
    return PixelBox{floorDiv(x0, unitsPerPixel) - 1, floorDiv(y0, unitsPerPixel) - 1, floorDiv(x1, unitsPerPixel) + 1,
                    floorDiv(y1, unitsPerPixel) + 1};
}

namespace {

// ---- any segment, row by row
//
// Both shapes are convex, so each meets a row of pixel samples in one run of pixels. The run's
// ends are estimated in floating point (far better than a pixel: every position is below 2^32
// units) and then settled by the exact tests themselves, which decide every pixel drawn.

constexpr double emptyRow = INFINITY;

// Narrows (lo, hi) to the x where x * c lies in the open interval (from, to).
inline void limitRow(double c, double from, double to, double& lo, double& hi) {
    if (c > 0) {
        lo = std::max(lo, from / c);
        hi = std::min(hi, to / c);
    } else if (c < 0) {
        lo = std::max(lo, to / c);
        hi = std::min(hi, from / c);
    } else if (!(from < 0 && 0 < to)) {
        lo = emptyRow;
        hi = -emptyRow;
    }
}

// Where the row of samples at height sy (units) crosses the band of segment s with half-width r
// whose ends reach `cap` beyond its end points: the x of the open interval (lo, hi).
void bandOnRow(const ScaledSegment& s, double r, double cap, double sy, double& lo, double& hi) {
    const double dx = static_cast<double>(s.dx), dy = static_cast<double>(s.dy);
    const double y = sy - static_cast<double>(s.ay);
    lo = -emptyRow;
    hi = emptyRow;
    if (s.dx == 0 && s.dy == 0) {
        limitRow(1, -cap, cap, lo, hi);
        if (std::abs(y) >= cap) lo = emptyRow;
    } else {
        const double length = std::sqrt(dx * dx + dy * dy);
        limitRow(dy, y * dx - r * length, y * dx + r * length, lo, hi);                         // across
        limitRow(dx, -cap * length - y * dy, length * length + cap * length - y * dy, lo, hi);  // along
    }
    lo += static_cast<double>(s.ax);
    hi += static_cast<double>(s.ax);
}

// The same for the points closer than r to segment s: its two round ends and its body.
void roundOnRow(const ScaledSegment& s, double r, double sy, double& lo, double& hi) {
    const double dx = static_cast<double>(s.dx), dy = static_cast<double>(s.dy);
    const double y = sy - static_cast<double>(s.ay);
    lo = emptyRow;
    hi = -emptyRow;
    const auto cover = [&](double from, double to) {
        if (!(from < to)) return;
        lo = std::min(lo, from);
        hi = std::max(hi, to);
    };
    for (const double end : {0.0, 1.0}) {
        const double ey = y - end * dy;
        if (std::abs(ey) < r) {
            const double h = std::sqrt(r * r - ey * ey);
            cover(end * dx - h, end * dx + h);
        }
    }
    if (s.dx != 0 || s.dy != 0) {
        const double length2 = dx * dx + dy * dy, length = std::sqrt(length2);
        double from = -emptyRow, to = emptyRow;
        limitRow(dy, y * dx - r * length, y * dx + r * length, from, to);
        limitRow(dx, -y * dy, length2 - y * dy, from, to);
        cover(from, to);
    }
    lo += static_cast<double>(s.ax);
    hi += static_cast<double>(s.ax);
}

// The pixels first..last of row y, within left..right, whose samples `inside` accepts, from the
// estimate (lo, hi) of where the row crosses the shape; false when there are none.
template <typename Inside>
bool settleRow(double lo, double hi, double sample, long long left, long long right, Inside inside, long long& first,
               long long& last) {
    if (!(lo < hi + 2 * unitsPerPixel)) return false;  // no sample near
    // Pixel x is sampled at 32 x + sample: the first and last sample inside (lo, hi), about.
    double f = std::floor((lo - sample) / unitsPerPixel) + 1, l = std::ceil((hi - sample) / unitsPerPixel) - 1;
    if (f > l) f = l = std::floor(((lo + hi) / 2 - sample) / unitsPerPixel + 0.5);
    const double outside = 1;  // a pixel beyond the picture, where the walks below stop
    long long a = static_cast<long long>(
        std::clamp(f, static_cast<double>(left) - outside, static_cast<double>(right) + outside));
    long long b = static_cast<long long>(
        std::clamp(l, static_cast<double>(left) - outside, static_cast<double>(right) + outside));
    a = std::max(a, left);
    b = std::min(b, right);
    // The estimate is off by a pixel at most: walk outwards over accepted pixels, then inwards
    // over refused ones.
    while (a - 1 >= left && inside(a - 1)) --a;
    while (b + 1 <= right && inside(b + 1)) ++b;
    while (a <= b && !inside(a)) ++a;
    while (b >= a && !inside(b)) --b;
    if (a > b) return false;
    first = a;
    last = b;
    return true;
}

}  // namespace

void drawScaledSegmentPixelByPixel(const PixelTarget& t, Point a, Point b, int width, int eighths,
                                   std::uint32_t value) {
    if ((isFar(a) || isFar(b)) && !bringNear(a, b)) return;
    const ScaledShape s = scaledShape(a, b, width, eighths);
    const PixelBox box = footprintBox(s);
    for (long long y = std::max<long long>(box.top, 0); y <= std::min<long long>(box.bottom, t.height - 1); ++y) {
        for (long long x = std::max<long long>(box.left, 0); x <= std::min<long long>(box.right, t.width - 1); ++x) {
            if (insideScaledShape(s, static_cast<int>(x), static_cast<int>(y)))
                t.pixels[static_cast<std::ptrdiff_t>(y) * t.stride + x] = value;
        }
    }
}

void drawScaledSegment(const PixelTarget& t, Point a, Point b, int width, int eighths, std::uint32_t value) {
    if ((isFar(a) || isFar(b)) && !bringNear(a, b)) return;
    const ScaledShape s = scaledShape(a, b, width, eighths);
    // The box that holds both shapes, clipped to the picture.
    const PixelBox box = footprintBox(s);
    const long long left = std::max<long long>(box.left, 0);
    const long long right = std::min<long long>(box.right, t.width - 1);
    const long long top = std::max<long long>(box.top, 0);
    const long long bottom = std::min<long long>(box.bottom, t.height - 1);
    const double thinRadius = static_cast<double>(s.pen.thinRadius), thinCap = static_cast<double>(s.pen.thinCap);
    const double roundRadius = static_cast<double>(s.pen.roundRadius);
    const long long sample = s.pen.sample;
    for (long long y = top; y <= bottom; ++y) {
        const long long py = y * unitsPerPixel + sample;
        const double sy = static_cast<double>(py);
        std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
        const auto fill = [&](long long first, long long last) {
            for (long long x = first; x <= last; ++x) row[x] = value;
        };
        double lo, hi;
        long long first, last;
        bandOnRow(s.thin, thinRadius, thinCap, sy, lo, hi);
        const auto inBand = [&](long long x) {
            return insideBand(x * unitsPerPixel + sample - s.thin.ax, py - s.thin.ay, s.thin, s.pen.thinRadius,
                              s.pen.thinCap);
        };
        if (settleRow(lo, hi, static_cast<double>(sample), left, right, inBand, first, last)) fill(first, last);
        if (s.pen.roundRadius == 0) continue;
        roundOnRow(s.round, roundRadius, sy, lo, hi);
        const auto inRound = [&](long long x) {
            return insideRound(x * unitsPerPixel + sample - s.round.ax, py - s.round.ay, s.round, s.pen.roundRadius);
        };
        if (settleRow(lo, hi, static_cast<double>(sample), left, right, inRound, first, last)) fill(first, last);
    }
}
}  // namespace detail

int scaledPenWidth(int width, int eighths) {
    // The thin pen: the whole device pixels of one layout pixel, at least one. A wider pen adds
    // the rest of its width rounded up, so that it holds the thin line of the same points (which
    // lies half a layout pixel to the right and below) when it runs along an axis.
    const int thin = std::max(1, eighths / 8);
    if (width <= 1) return thin;
    return thin + ((width - 1) * eighths + 7) / 8;
}

bool insideScaledFootprint(Point a, Point b, int width, int eighths, int x, int y) {
    return detail::insideScaledShape(detail::scaledShape(a, b, width, eighths), x, y);
}

}  // namespace mv::raster
