#include "raster/scaled_step_shapes.h"

#include <cstdlib>
#include <vector>

#include "raster/scaled_footprint.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

constinit LazyTable<StepTableList, stepTableCount, TableSharing::threads> stepTables;

void fillStepShape(StepShape& shape, int width, int quarters, int dy, int phaseX, int phaseY) {
    ScaledShape s;
    s.pen = scaledPen(width, quarters);
    const long long k = 4LL * quarters;
    s.round = ScaledSegment{4LL * phaseX, 4LL * phaseY, stepDx * k, dy * k};
    s.thin = ScaledSegment{s.round.ax + s.pen.thinOffset, s.round.ay + s.pen.thinOffset, s.round.dx, s.round.dy};
    const PixelBox box = footprintBox(s);
    std::vector<StepRun> runs;
    shape.top = shape.left = 1 << 30;
    shape.bottom = shape.right = -(1 << 30);
    for (long long y = box.top; y <= box.bottom; ++y) {
        for (long long x = box.left; x <= box.right; ++x) {
            if (!insideScaledShape(s, static_cast<int>(x), static_cast<int>(y))) continue;
            const long long first = x;
            while (x + 1 <= box.right && insideScaledShape(s, static_cast<int>(x + 1), static_cast<int>(y))) ++x;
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
}

namespace {

// The same stores as storeAt at (row, column) positions, on a picture that keeps no offsets.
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

inline bool isTableStep(Point a, Point b) {
    return static_cast<long long>(b.x) - a.x == stepDx && std::abs(static_cast<long long>(b.y) - a.y) <= maxStepDy &&
           std::abs(a.x) <= maxTableCoordinate && std::abs(a.y) <= maxTableCoordinate;
}

}  // namespace

void drawStepsOrSegments(const PixelTarget& t, StepTable* table, const Point* points, int count, std::uint32_t value,
                         int width, int quarters) {
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k], b = points[k + 1];
        if (table && isTableStep(a, b)) drawStep(t, *table, width, quarters, a, b.y - a.y, value);
        else drawScaledSegment(t, a, b, width, quarters, value);
    }
}

}  // namespace detail
}  // namespace mv::raster
