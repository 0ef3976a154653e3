#include "raster/wide_footprint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "raster/step_shape_tables.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

namespace {

using Wide = __int128;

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

}  // namespace

// Estimated in floating point, then settled by the exact test at both ends.
bool footprintRow(long long dx, long long dy, long long py, long long& first, long long& last) {
    const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
    const double y = static_cast<double>(py) + 0.5;
    double lo = std::numeric_limits<double>::infinity(), hi = -std::numeric_limits<double>::infinity();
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
    double bodyLo = -std::numeric_limits<double>::infinity(), bodyHi = std::numeric_limits<double>::infinity();
    if (dy != 0) {
        const double a = (y * fx - length) / fy, b = (y * fx + length) / fy;
        bodyLo = std::max(bodyLo, std::min(a, b));
        bodyHi = std::min(bodyHi, std::max(a, b));
    } else if (std::fabs(y) >= 1) {
        bodyHi = -std::numeric_limits<double>::infinity();
    }
    if (dx != 0) {
        const double a = -y * fy / fx, b = (length * length - y * fy) / fx;
        bodyLo = std::max(bodyLo, std::min(a, b));
        bodyHi = std::min(bodyHi, std::max(a, b));
    } else if (y * fy < 0 || y * fy > fy * fy) {
        bodyHi = -std::numeric_limits<double>::infinity();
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

void wideSegmentClipped(const PixelTarget& t, Point a, Point b, std::uint32_t value) {
    if (b.x < a.x) std::swap(a, b);  // the footprint does not depend on the direction
    const long long dx = static_cast<long long>(b.x) - a.x;
    const long long dy = static_cast<long long>(b.y) - a.y;
    const long long ady = dy < 0 ? -dy : dy;
    if (dx <= maxShapeDx && ady <= maxShapeDy) {
        // A shape mirrored upwards for a rising segment: row o below the start becomes row -1 - o.
        const ShapeRow* rows = wideShape(static_cast<int>(dx), static_cast<int>(ady));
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

}  // namespace detail

bool insideWideFootprint(Point a, Point b, int x, int y) {
    using detail::insideRelative;
    return insideRelative(static_cast<long long>(x) - a.x, static_cast<long long>(y) - a.y,
                          static_cast<long long>(b.x) - a.x, static_cast<long long>(b.y) - a.y);
}

}  // namespace mv::raster
