#include "raster/scaled_line_rasterizer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace mv::raster {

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

// The device pixels that can hold a pixel of either shape (edges inclusive).
struct PixelBox {
    long long left, top, right, bottom;
};
PixelBox footprintBox(const SegmentShape& s) {
    const long long reach = std::max({s.pen.thinCap, s.pen.thinRadius, s.pen.roundRadius}) + s.pen.thinOffset;
    const long long x0 = std::min(s.round.ax, s.round.ax + s.round.dx) - reach;
    const long long x1 = std::max(s.round.ax, s.round.ax + s.round.dx) + reach;
    const long long y0 = std::min(s.round.ay, s.round.ay + s.round.dy) - reach;
    const long long y1 = std::max(s.round.ay, s.round.ay + s.round.dy) + reach;
    return PixelBox{floorDiv(x0, unitsPerPixel) - 1, floorDiv(y0, unitsPerPixel) - 1, floorDiv(x1, unitsPerPixel) + 1,
                    floorDiv(y1, unitsPerPixel) + 1};
}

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
void bandOnRow(const Segment& s, double r, double cap, double sy, double& lo, double& hi) {
    const double dx = static_cast<double>(s.dx), dy = static_cast<double>(s.dy);
    const double y = sy - static_cast<double>(s.ay);
    lo = -emptyRow;
    hi = emptyRow;
    if (s.dx == 0 && s.dy == 0) {
        limitRow(1, -cap, cap, lo, hi);
        if (std::abs(y) >= cap) lo = emptyRow;
    } else {
        const double length = std::sqrt(dx * dx + dy * dy);
        limitRow(dy, y * dx - r * length, y * dx + r * length, lo, hi);                   // across
        limitRow(dx, -cap * length - y * dy, length * length + cap * length - y * dy, lo, hi);  // along
    }
    lo += static_cast<double>(s.ax);
    hi += static_cast<double>(s.ax);
}

// The same for the points closer than r to segment s: its two round ends and its body.
void roundOnRow(const Segment& s, double r, double sy, double& lo, double& hi) {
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
bool settleRow(double lo, double hi, long long left, long long right, Inside inside, long long& first,
               long long& last) {
    if (!(lo < hi + 2 * unitsPerPixel)) return false;  // no sample near
    // Pixel x is sampled at 16 x + 9: the first and last sample inside (lo, hi), about.
    double f = std::floor((lo - 9) / unitsPerPixel) + 1, l = std::ceil((hi - 9) / unitsPerPixel) - 1;
    if (f > l) f = l = std::floor(((lo + hi) / 2 - 9) / unitsPerPixel + 0.5);
    const double outside = 1;  // a pixel beyond the picture, where the walks below stop
    const double leftmost = static_cast<double>(left) - outside, rightmost = static_cast<double>(right) + outside;
    long long a = static_cast<long long>(std::clamp(f, leftmost, rightmost));
    long long b = static_cast<long long>(std::clamp(l, leftmost, rightmost));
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

// The same, every pixel of the box tested on its own: slower, and the yardstick of the above.
void drawSegmentPixelByPixel(const PixelTarget& t, Point a, Point b, int width, int quarters, std::uint32_t value) {
    if ((isFar(a) || isFar(b)) && !bringNear(a, b)) return;
    const SegmentShape s = shapeOf(a, b, width, quarters);
    const PixelBox box = footprintBox(s);
    for (long long y = std::max<long long>(box.top, 0); y <= std::min<long long>(box.bottom, t.height - 1); ++y) {
        for (long long x = std::max<long long>(box.left, 0); x <= std::min<long long>(box.right, t.width - 1); ++x) {
            if (inside(s, static_cast<int>(x), static_cast<int>(y))) t.pixels[static_cast<std::ptrdiff_t>(y) * t.stride + x] = value;
        }
    }
}

// Any segment with any pen.
void drawSegment(const PixelTarget& t, Point a, Point b, int width, int quarters, std::uint32_t value) {
    if ((isFar(a) || isFar(b)) && !bringNear(a, b)) return;
    const SegmentShape s = shapeOf(a, b, width, quarters);
    // The box that holds both shapes, clipped to the picture.
    const PixelBox box = footprintBox(s);
    const long long left = std::max<long long>(box.left, 0);
    const long long right = std::min<long long>(box.right, t.width - 1);
    const long long top = std::max<long long>(box.top, 0);
    const long long bottom = std::min<long long>(box.bottom, t.height - 1);
    const double thinRadius = static_cast<double>(s.pen.thinRadius), thinCap = static_cast<double>(s.pen.thinCap);
    const double roundRadius = static_cast<double>(s.pen.roundRadius);
    for (long long y = top; y <= bottom; ++y) {
        const long long py = y * unitsPerPixel + 9;
        const double sy = static_cast<double>(py);
        std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(y) * t.stride;
        const auto fill = [&](long long first, long long last) {
            for (long long x = first; x <= last; ++x) row[x] = value;
        };
        double lo, hi;
        long long first, last;
        bandOnRow(s.thin, thinRadius, thinCap, sy, lo, hi);
        const auto inBand = [&](long long x) {
            return insideBand(x * unitsPerPixel + 9 - s.thin.ax, py - s.thin.ay, s.thin, s.pen.thinRadius, s.pen.thinCap);
        };
        if (settleRow(lo, hi, left, right, inBand, first, last)) fill(first, last);
        if (s.pen.roundRadius == 0) continue;
        roundOnRow(s.round, roundRadius, sy, lo, hi);
        const auto inRound = [&](long long x) {
            return insideRound(x * unitsPerPixel + 9 - s.round.ax, py - s.round.ay, s.round, s.pen.roundRadius);
        };
        if (settleRow(lo, hi, left, right, inRound, first, last)) fill(first, last);
    }
}

// ---- the moving curves' steps from tables
//
// A curve's step goes two layout pixels to the right and a few rows up or down. Its footprint
// depends only on that rise, the pen, the scale and where its start falls inside a device pixel
// (the start's layout coordinate times quarters, modulo 4, on either axis): relative to the
// device pixel that holds the start it is the same wherever the step lies. So each such
// footprint is worked out once by the exact test above, pixel by pixel over its whole box, and
// kept as its runs of pixels, row by row; drawing a step is then only the stores of those runs.

constexpr int stepDx = 2;
constexpr int maxStepDy = 127;
constexpr int maxTableQuarters = 16;
constexpr int phases = 4;  // positions of a layout coordinate inside a device pixel, in quarters
constexpr int stepSlots = (2 * maxStepDy + 1) * phases * phases;
// Starts farther out than this are drawn pixel by pixel (their device coordinates need more room).
constexpr int maxTableCoordinate = 1 << 20;

// Pixels first .. first + count - 1 of row `row`, relative to the start's device pixel.
struct StepRun {
    std::int16_t row, first, count;
};

// A store of 4, 2 or 1 pixels at (row, column) relative to the start's device pixel.
struct StepStore {
    std::int16_t row, column;
};

// Groups of stores, so that a step's stores run as a few unrolled loop turns.
constexpr int storeGroup = 4;

// The runs (for steps that cross the picture's edge) and the same pixels as stores of fixed
// sizes (for steps inside it): a run of 4 or more pixels as 4-pixel stores, the last one flush
// with its end, a run of 2 as a pair and of 3 as two overlapping ones, a single pixel alone. The quads come
// first, then the pairs, then the single pixels, each padded to whole groups by repeating its
// last store: three loops of fixed-size stores cost fewer mispredicted branches than runs of
// varying length.
struct StepShape {
    std::unique_ptr<StepRun[]> runs;
    std::unique_ptr<StepStore[]> stores;
    int count = 0;
    int groups[3] = {};  // of quads, pairs and single pixels
    int top = 0, bottom = 0, left = 0, right = 0;  // the runs' box, edges inclusive
};

// The steps of one pen at one scale. Shapes are worked out when first drawn and then only read;
// `ready` publishes a finished shape to other drawing threads.
struct StepTable {
    std::atomic<bool> ready[stepSlots] = {};
    StepShape shapes[stepSlots];
};

// The tables are made when first needed and kept for the program's life, never destroyed, so
// that a drawing thread still running at exit finds them.
struct StepTables {
    std::mutex filling;
    std::atomic<StepTable*> table[maxTableQuarters + 1][2] = {};
};
StepTables stepTables;

std::atomic<bool> fastPaths{true};

// The table of pen `width` (1 or 2) at `quarters`, made when first needed.
__attribute__((noinline)) StepTable* makeStepTable(int width, int quarters) {
    std::lock_guard<std::mutex> lock(stepTables.filling);
    std::atomic<StepTable*>& slot = stepTables.table[quarters][width - 1];
    if (StepTable* made = slot.load(std::memory_order_relaxed)) return made;
    auto* made = new StepTable;
    slot.store(made, std::memory_order_release);
    return made;
}

inline StepTable* stepTable(int width, int quarters) {
    if (width < 1 || width > 2 || quarters > maxTableQuarters) return nullptr;
    StepTable* table = stepTables.table[quarters][width - 1].load(std::memory_order_acquire);
    return table ? table : makeStepTable(width, quarters);
}

inline int stepSlot(int dy, int phaseX, int phaseY) { return ((dy + maxStepDy) * phases + phaseX) * phases + phaseY; }

// The footprint of the step by dy from a start at phase (phaseX, phaseY) of device pixel (0, 0).
__attribute__((noinline)) void fillStepShape(StepTable& table, int width, int quarters, int dy, int phaseX,
                                             int phaseY) {
    std::lock_guard<std::mutex> lock(stepTables.filling);
    const int slot = stepSlot(dy, phaseX, phaseY);
    if (table.ready[slot].load(std::memory_order_relaxed)) return;
    SegmentShape s;
    s.pen = scaledPen(width, quarters);
    const long long k = 4LL * quarters;
    s.round = Segment{4LL * phaseX, 4LL * phaseY, stepDx * k, dy * k};
    s.thin = Segment{s.round.ax + s.pen.thinOffset, s.round.ay + s.pen.thinOffset, s.round.dx, s.round.dy};
    const PixelBox box = footprintBox(s);
    std::vector<StepRun> runs;
    StepShape& shape = table.shapes[slot];
    shape.top = shape.left = 1 << 30;
    shape.bottom = shape.right = -(1 << 30);
    for (long long y = box.top; y <= box.bottom; ++y) {
        for (long long x = box.left; x <= box.right; ++x) {
            if (!inside(s, static_cast<int>(x), static_cast<int>(y))) continue;
            const long long first = x;
            while (x + 1 <= box.right && inside(s, static_cast<int>(x + 1), static_cast<int>(y))) ++x;
            runs.push_back(StepRun{static_cast<std::int16_t>(y), static_cast<std::int16_t>(first),
                                   static_cast<std::int16_t>(x - first + 1)});
            shape.top = std::min(shape.top, static_cast<int>(y));
            shape.bottom = std::max(shape.bottom, static_cast<int>(y));
            shape.left = std::min(shape.left, static_cast<int>(first));
            shape.right = std::max(shape.right, static_cast<int>(x));
        }
    }
    shape.runs = std::make_unique<StepRun[]>(runs.size());
    std::copy(runs.begin(), runs.end(), shape.runs.get());
    shape.count = static_cast<int>(runs.size());
    std::vector<StepStore> bySize[3];
    for (const StepRun& r : runs) {
        const auto at = [&](int column) { return StepStore{r.row, static_cast<std::int16_t>(column)}; };
        const int last = r.first + r.count - 1;
        if (r.count >= 4) {
            for (int x = r.first; x + 3 < last; x += 4) bySize[0].push_back(at(x));
            bySize[0].push_back(at(last - 3));
        } else if (r.count >= 2) {
            bySize[1].push_back(at(r.first));
            if (r.count == 3) bySize[1].push_back(at(last - 1));
        } else {
            bySize[2].push_back(at(r.first));
        }
    }
    std::vector<StepStore> stores;
    for (int k = 0; k < 3; ++k) {
        std::vector<StepStore>& size = bySize[k];
        while (!size.empty() && size.size() % storeGroup != 0) size.push_back(size.back());
        shape.groups[k] = static_cast<int>(size.size()) / storeGroup;
        stores.insert(stores.end(), size.begin(), size.end());
    }
    shape.stores = std::make_unique<StepStore[]>(std::max<std::size_t>(stores.size(), 1));
    std::copy(stores.begin(), stores.end(), shape.stores.get());
    table.ready[slot].store(true, std::memory_order_release);
}

}  // namespace

// The stores of the steps drawn on one picture as offsets in its rows, for one scale.
struct ScaledStepOffsets {
    struct Step {
        std::unique_ptr<std::int32_t[]> stores;  // null until the step is first drawn here
        int groups[3] = {};  // as the shape's
    };
    int stride;
    int quarters = 0;  // the scale the offsets are for; 0 before the first step
    Step steps[2][stepSlots];
};

ScaledStepOffsets* createScaledStepOffsets(int stride) {
    auto* o = new ScaledStepOffsets;
    o->stride = stride;
    return o;
}

void deleteScaledStepOffsets(ScaledStepOffsets* offsets) { delete offsets; }

namespace {

// The shape of the step by dy from a start at (ux, uy) quarters of device pixels.
inline const StepShape& stepShape(StepTable& table, int width, int quarters, int dy, int ux, int uy) {
    const int slot = stepSlot(dy, ux & 3, uy & 3);
    if (!table.ready[slot].load(std::memory_order_acquire)) fillStepShape(table, width, quarters, dy, ux & 3, uy & 3);
    return table.shapes[slot];
}

// The picture's offsets are for this scale from now on.
void useScale(ScaledStepOffsets& o, int quarters) {
    if (o.quarters == quarters) return;
    for (auto& pen : o.steps)
        for (auto& step : pen) step = ScaledStepOffsets::Step{};
    o.quarters = quarters;
}

__attribute__((noinline)) void makeStepOffsets(ScaledStepOffsets::Step& step, int stride, const StepShape& shape) {
    const int n = (shape.groups[0] + shape.groups[1] + shape.groups[2]) * storeGroup;
    step.stores = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(std::max(n, 1)));
    for (int k = 0; k < n; ++k) step.stores[k] = shape.stores[k].row * stride + shape.stores[k].column;
    std::copy(shape.groups, shape.groups + 3, step.groups);
}

// Groups of stores of `width` pixels each at the given offsets; returns the offsets after them.
template <int width>
inline const std::int32_t* storeAt(std::uint32_t* origin, const std::int32_t* offsets, int groups,
                                   std::uint32_t value) {
    std::uint32_t pixels[width];
    std::fill(pixels, pixels + width, value);
    for (int g = 0; g < groups; ++g, offsets += storeGroup) {
#pragma GCC unroll 4
        for (int k = 0; k < storeGroup; ++k) std::memcpy(origin + offsets[k], pixels, sizeof pixels);
    }
    return offsets;
}

// The same at (row, column) positions, on a picture that keeps no offsets.
template <int width>
inline const StepStore* storeAt(std::uint32_t* origin, std::ptrdiff_t stride, const StepStore* stores, int groups,
                                std::uint32_t value) {
    std::uint32_t pixels[width];
    std::fill(pixels, pixels + width, value);
    for (int g = 0; g < groups; ++g, stores += storeGroup) {
#pragma GCC unroll 4
        for (int k = 0; k < storeGroup; ++k) {
            std::memcpy(origin + stores[k].row * stride + stores[k].column, pixels, sizeof pixels);
        }
    }
    return stores;
}

// The step from a to a + (2, dy), |dy| <= maxStepDy, a within maxTableCoordinate, anywhere.
void drawStep(const PixelTarget& t, StepTable& table, int width, int quarters, Point a, int dy, std::uint32_t value) {
    // The start's device pixel and where inside it the start lies (arithmetic shifts round down).
    const int ux = a.x * quarters, uy = a.y * quarters;
    const int ox = ux >> 2, oy = uy >> 2;
    const StepShape& shape = stepShape(table, width, quarters, dy, ux, uy);
    const std::ptrdiff_t stride = t.stride;
    if (ox + shape.left >= 0 && oy + shape.top >= 0 && ox + shape.right < t.width && oy + shape.bottom < t.height) {
        std::uint32_t* const origin = t.pixels + oy * stride + ox;
        const StepStore* stores = storeAt<4>(origin, stride, shape.stores.get(), shape.groups[0], value);
        stores = storeAt<2>(origin, stride, stores, shape.groups[1], value);
        storeAt<1>(origin, stride, stores, shape.groups[2], value);
        return;
    }
    const StepRun* runs = shape.runs.get();
    for (int r = 0; r < shape.count; ++r) {
        const int y = oy + runs[r].row;
        if (y < 0 || y >= t.height) continue;
        const int from = std::max(ox + runs[r].first, 0);
        const int to = std::min(ox + runs[r].first + runs[r].count - 1, t.width - 1);
        std::uint32_t* row = t.pixels + y * stride;
        for (int x = from; x <= to; ++x) row[x] = value;
    }
}

// A whole curve of steps whose footprints all lie inside the picture, on a picture with offsets.
void drawCurveSteps(const PixelTarget& t, ScaledStepOffsets& o, StepTable& table, const Point* points, int count,
                    std::uint32_t value, int width, int quarters) {
    useScale(o, quarters);
    ScaledStepOffsets::Step* const steps = o.steps[width - 1];
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int ux = a.x * quarters, uy = a.y * quarters;
        ScaledStepOffsets::Step& step = steps[stepSlot(dy, ux & 3, uy & 3)];
        if (!step.stores) makeStepOffsets(step, o.stride, stepShape(table, width, quarters, dy, ux, uy));
        std::uint32_t* const origin = t.pixels + static_cast<std::ptrdiff_t>(uy >> 2) * o.stride + (ux >> 2);
        const std::int32_t* stores = storeAt<4>(origin, step.stores.get(), step.groups[0], value);
        stores = storeAt<2>(origin, stores, step.groups[1], value);
        storeAt<1>(origin, stores, step.groups[2], value);
    }
}

// Whether every step of the polyline is a curve's step whose footprint lies inside the picture.
bool curveInside(const PixelTarget& t, const PolylineExtent& e, int width, int quarters) {
    if (!e.curveSteps) return false;
    if (std::max(std::abs(e.left), std::abs(e.right)) > maxTableCoordinate ||
        std::max(std::abs(e.top), std::abs(e.bottom)) > maxTableCoordinate) {
        return false;
    }
    // Every pixel of a step's footprint lies within `margin` device pixels of its end points.
    const ScaledPen pen = scaledPen(width, quarters);
    const int margin =
        static_cast<int>((std::max({pen.thinCap, pen.thinRadius, pen.roundRadius}) + pen.thinOffset) / unitsPerPixel) + 3;
    return ((e.left * quarters) >> 2) - margin >= 0 && ((e.top * quarters) >> 2) - margin >= 0 &&
           ((e.right * quarters) >> 2) + margin < t.width && ((e.bottom * quarters) >> 2) + margin < t.height;
}

inline bool isTableStep(Point a, Point b) {
    return static_cast<long long>(b.x) - a.x == stepDx && std::abs(static_cast<long long>(b.y) - a.y) <= maxStepDy &&
           std::abs(a.x) <= maxTableCoordinate && std::abs(a.y) <= maxTableCoordinate;
}

}  // namespace

void drawScaledPixelByPixel(bool on) { fastPaths.store(!on, std::memory_order_relaxed); }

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
    if (count < 1) return;
    rasterizeScaledPolyline(target, points, count, value, width, quarters, measurePolyline(points, count));
}

void rasterizeScaledPolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                             int width, int quarters, const PolylineExtent& extent) {
    if (count < 1 || quarters < 1) return;
    if (!fastPaths.load(std::memory_order_relaxed)) {
        for (int k = 0; k + 1 < count || k == 0; ++k) {
            drawSegmentPixelByPixel(target, points[k], points[count > 1 ? k + 1 : k], width, quarters, value);
        }
        return;
    }
    if (count == 1) {
        drawSegment(target, points[0], points[0], width, quarters, value);
        return;
    }
    StepTable* table = stepTable(width, quarters);
    if (table && target.scaledSteps && target.scaledSteps->stride == target.stride &&
        curveInside(target, extent, width, quarters)) {
        drawCurveSteps(target, *target.scaledSteps, *table, points, count, value, width, quarters);
        return;
    }
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k], b = points[k + 1];
        if (table && isTableStep(a, b)) drawStep(target, *table, width, quarters, a, b.y - a.y, value);
        else drawSegment(target, a, b, width, quarters, value);
    }
}

bool insideScaledFootprint(Point a, Point b, int width, int quarters, int x, int y) {
    return inside(shapeOf(a, b, width, quarters), x, y);
}

}  // namespace mv::raster
