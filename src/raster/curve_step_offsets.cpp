#include "raster/curve_step_offsets.h"

#include <cstring>

#include "raster/lazy_table.h"
#include "raster/step_shape_tables.h"
#include "raster/wide_footprint.h"

namespace mv::raster {
namespace [[gnu::visibility("hidden")]] detail {

namespace {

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

// Pixel-pair stores (wide) and pixels (thin) of the steps, relative to the step's start point,
// packed one step after another.
struct WideStepStores {
    std::uint16_t count[curveStepShapes];  // padded; 0 when the shape's rows are not all of 2 to 4 pixels
    std::int32_t stores[stepStarts.wide[curveStepShapes]];
};
struct ThinStepPixels {
    std::uint8_t count[curveStepShapes];  // padded
    std::int32_t pixels[stepStarts.thin[curveStepShapes]];
};

}  // namespace
}  // namespace detail

struct CurveStepOffsets {
    int stride;
    LazyTable<detail::WideStepStores, detail::curveStepShapes, TableSharing::owner> wide;
    LazyTable<detail::ThinStepPixels, detail::curveStepShapes, TableSharing::owner> thin;
};

CurveStepOffsets* createCurveStepOffsets(int stride) {
    auto* o = new CurveStepOffsets{};
    o->stride = stride;
    return o;
}

void deleteCurveStepOffsets(CurveStepOffsets* offsets) { delete offsets; }

namespace [[gnu::visibility("hidden")]] detail {

namespace {

// The wide shape of the step by dy as pair-store offsets in rows of `stride`.
void fillWideStep(WideStepStores& w, int stride, int dy) {
    const int slot = dy + maxShapeDy;
    const int ady = dy < 0 ? -dy : dy;
    bool pairRows;
    const ShapeRow* shape = wideShape(2, ady, &pairRows);
    if (!pairRows) {
        w.count[slot] = 0;
        return;
    }
    // Row r of the shape lies r - 1 rows below the start, or r rows above it, mirrored, for a
    // rising step (see wideSegmentClipped).
    std::int32_t* stores = w.stores + stepStarts.wide[slot];
    int n = 0;
    for (int r = 0; r < ady + 2; ++r) {
        const int y = dy < 0 ? -shape[r].row : shape[r].row - 1;
        const std::int32_t first = y * stride + shape[r].first;
        stores[n++] = first;
        if (shape[r].last > 1) stores[n++] = first + shape[r].last - 1;
    }
    const int padded = (n + 3) / 4 * 4;
    for (int k = n; k < padded; ++k) stores[k] = stores[n - 1];
    w.count[slot] = static_cast<std::uint16_t>(padded);
}

void fillThinStep(ThinStepPixels& t, int stride, int dy) {
    const int slot = dy + maxShapeDy;
    int count;
    const ThinPixel* step = thinStep(dy, &count);
    const int padded = (count + thinStepGroup - 1) / thinStepGroup * thinStepGroup;
    std::int32_t* pixels = t.pixels + stepStarts.thin[slot];
    for (int n = 0; n < padded; ++n) pixels[n] = step[n].row * stride + step[n].column;
    t.count[slot] = static_cast<std::uint8_t>(padded);
}

}  // namespace

bool drawThinCurve(const PixelTarget& t, const Point* points, int count, std::uint32_t value) {
    CurveStepOffsets& o = *t.offsets;
    if (o.stride != t.stride) return false;
    const int stride = o.stride;
    for (int k = 0; k + 1 < count; ++k) {
        const int dy = points[k + 1].y - points[k].y;
        const int slot = dy + maxShapeDy;
        ThinStepPixels& steps = o.thin.at(slot, [=](ThinStepPixels& s) { fillThinStep(s, stride, dy); });
        const std::int32_t* step = steps.pixels + stepStarts.thin[slot];
        std::uint32_t* const start = t.pixels + points[k].y * t.stride + points[k].x;
        const int padded = steps.count[slot];
        for (int n = 0; n < padded; n += thinStepGroup) {
#pragma GCC unroll 4
            for (int j = 0; j < thinStepGroup; ++j) start[step[n + j]] = value;
        }
    }
    return true;
}

bool drawWideCurve(const PixelTarget& t, const Point* points, int count, std::uint32_t value) {
    CurveStepOffsets& o = *t.offsets;
    if (o.stride != t.stride) return false;
    const int stride = o.stride;
    const std::uint64_t pair = value * 0x0000000100000001ull;
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int slot = dy + maxShapeDy;
        WideStepStores& steps = o.wide.at(slot, [=](WideStepStores& s) { fillWideStep(s, stride, dy); });
        const int padded = steps.count[slot];
        if (padded == 0) {
            wideSegmentClipped(t, a, points[k + 1], value);
            continue;
        }
        const std::int32_t* stores = steps.stores + stepStarts.wide[slot];
        std::uint32_t* const start = t.pixels + a.y * t.stride + a.x;
        for (int n = 0; n < padded; n += 4) {
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j) std::memcpy(start + stores[n + j], &pair, sizeof pair);
        }
    }
    return true;
}

}  // namespace detail
}  // namespace mv::raster
