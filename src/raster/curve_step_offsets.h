// The moving curves drawn from their steps' shapes as offsets in one picture's rows
// (CurveStepOffsets, line_rasterizer.h): a step's pixels are then a short list of stores, without
// row arithmetic per pixel. Internal to the rasterizers; the drawing is inline, as every curve
// of every frame runs through it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "raster/geometry.h"
#include "raster/lazy_table.h"
#include "raster/line_rasterizer.h"
#include "raster/step_shape_tables.h"
#include "raster/wide_footprint.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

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
inline constexpr StepStarts stepStarts;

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

void fillWideStepStores(WideStepStores& w, int stride, int dy);
void fillThinStepPixels(ThinStepPixels& t, int stride, int dy);

}  // namespace detail

// The step offsets of one picture (line_rasterizer.h); hidden, as the tables in it are.
struct [[gnu::visibility("hidden")]] CurveStepOffsets {
    int stride;
    LazyTable<detail::WideStepStores, detail::curveStepShapes, TableSharing::owner> wide;
    LazyTable<detail::ThinStepPixels, detail::curveStepShapes, TableSharing::owner> thin;
};

namespace [[gnu::visibility("hidden")]] detail {

// A curve (every step two columns to the right, PolylineExtent::curveSteps) lying inside the
// picture, on a picture with offsets for its stride (t.offsets): the one-pixel lines of its steps...
template <bool record = false>
inline void drawThinCurve(const PixelTarget& t, const Point* points, int count, std::uint32_t value) {
    CurveStepOffsets& o = *t.offsets;
    const int stride = o.stride;
    for (int k = 0; k + 1 < count; ++k) {
        const int dy = points[k + 1].y - points[k].y;
        const int slot = dy + maxShapeDy;
        ThinStepPixels& steps = o.thin.at(slot, [=](ThinStepPixels& s) { fillThinStepPixels(s, stride, dy); });
        const std::int32_t* step = steps.pixels + stepStarts.thin[slot];
        std::uint32_t* const start = t.pixels + static_cast<std::ptrdiff_t>(points[k].y) * t.stride + points[k].x;
        const int padded = steps.count[slot];
        noteRead<record>(o.thin.flag(slot), o.thin.flagSize);
        noteRead<record>(&steps.count[slot], sizeof steps.count[slot]);
        noteRead<record>(step, sizeof *step * static_cast<std::size_t>(padded));
        for (int n = 0; n < padded; n += thinStepGroup) {
#pragma GCC unroll 4
            for (int j = 0; j < thinStepGroup; ++j) {
                start[step[n + j]] = value;
                noteWrite<record>(start + step[n + j], sizeof value);
            }
        }
    }
}

// ... and the polyline with the two-pixel pen (the curve at least one pixel inside the top and
// left edges, for the pen's reach).
template <bool record = false>
inline void drawWideCurve(const PixelTarget& t, const Point* points, int count, std::uint32_t value) {
    CurveStepOffsets& o = *t.offsets;
    const int stride = o.stride;
    const std::uint64_t pair = value * 0x0000000100000001ull;
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int slot = dy + maxShapeDy;
        WideStepStores& steps = o.wide.at(slot, [=](WideStepStores& s) { fillWideStepStores(s, stride, dy); });
        const int padded = steps.count[slot];
        noteRead<record>(o.wide.flag(slot), o.wide.flagSize);
        noteRead<record>(&steps.count[slot], sizeof steps.count[slot]);
        if (padded == 0) {
            if constexpr (record) noteClippedReads(a, points[k + 1]);
            wideSegmentClipped(t, a, points[k + 1], value);
            continue;
        }
        const std::int32_t* stores = steps.stores + stepStarts.wide[slot];
        noteRead<record>(stores, sizeof *stores * static_cast<std::size_t>(padded));
        std::uint32_t* const start = t.pixels + static_cast<std::ptrdiff_t>(a.y) * t.stride + a.x;
        for (int n = 0; n < padded; n += 4) {
#pragma GCC unroll 4
            for (int j = 0; j < 4; ++j) {
                std::memcpy(start + stores[n + j], &pair, sizeof pair);
                noteWrite<record>(start + stores[n + j], sizeof pair);
            }
        }
    }
}

}  // namespace detail
}  // namespace mv::raster
