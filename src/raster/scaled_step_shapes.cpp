#include "raster/scaled_step_shapes.h"

#include <vector>

#include "raster/scaled_footprint.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

constinit LazyTable<StepTableList, stepTableCount, TableSharing::threads> stepTables;

void fillStepShape(StepShape& shape, int width, int eighths, int dy, int phaseX, int phaseY) {
    ScaledShape s;
    s.pen = scaledPen(width, eighths);
    const long long k = 4LL * eighths;
    s.round = ScaledSegment{4LL * phaseX + s.pen.roundOffset, 4LL * phaseY + s.pen.roundOffset, stepDx * k, dy * k};
    s.thin = ScaledSegment{4LL * phaseX + s.pen.thinOffset, 4LL * phaseY + s.pen.thinOffset, s.round.dx, s.round.dy};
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
    // Stores of three where a scale meets many different steps (16 or 64 phases a device pixel),
    // so that they take fewer cache lines; at the multiples of 1/2 (at most 4 phases), where a
    // picture's steps stay in L1, two overlapping pairs: a loop and an instruction fewer. Where
    // a three is one masked store, threes at 1.5, 2.5, ... too (one store for two); at the whole
    // scales, where a wide pen's runs are four pixels and threes are rare, the pairs measured
    // faster.
    const bool threes = eighths % 4 != 0 || (eighths % 8 != 0 && processorMasksStores());
    std::vector<StepStore> bySize[storeSizes];
    for (const StepRun& r : runs) {
        const auto at = [&](int column) { return StepStore{r.row, static_cast<std::int16_t>(column)}; };
        const int last = r.first + r.count - 1;
        if (r.count >= 4) {
            for (int x = r.first; x + 3 < last; x += 4) bySize[0].push_back(at(x));
            bySize[0].push_back(at(last - 3));
        } else if (r.count == 3 && !threes) {
            bySize[2].push_back(at(r.first));
            bySize[2].push_back(at(last - 1));
        } else {
            bySize[4 - r.count].push_back(at(r.first));
        }
    }
    std::vector<StepStore> stores;
    for (int k = 0; k < storeSizes; ++k) {
        std::vector<StepStore>& size = bySize[k];
        while (!size.empty() && size.size() % storeGroup != 0) size.push_back(size.back());
        shape.groups[k] = static_cast<int>(size.size()) / storeGroup;
        stores.insert(stores.end(), size.begin(), size.end());
    }
    shape.stores = std::make_unique<StepStore[]>(std::max<std::size_t>(stores.size(), 1));
    std::copy(stores.begin(), stores.end(), shape.stores.get());
}

}  // namespace detail
}  // namespace mv::raster
