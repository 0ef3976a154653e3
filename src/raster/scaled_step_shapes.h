// The moving curves' steps at a layout scale, from footprints worked out once and shared by
// every picture and drawing thread. Internal to the rasterizers.
//
// A curve's step goes two layout pixels to the right and a few rows up or down. Its footprint
// depends only on that rise, the pen, the scale and where its start falls inside a device pixel
// (the start's layout coordinate times eighths, modulo 8, on either axis): relative to the
// device pixel that holds the start it is the same wherever the step lies. So each such
// footprint is worked out once by the exact test (scaled_footprint.h), pixel by pixel over its
// whole box, and kept as its runs of pixels, row by row; drawing a step is then only the stores
// of those runs.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "raster/geometry.h"
#include "raster/lazy_table.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_footprint.h"

namespace mv::raster {
// Hidden visibility: the rasterizers' own, so that the compiler inlines them within a file as it
// would file-local functions (it assumes a position-independent build's may be replaced at load time).
namespace [[gnu::visibility("hidden")]] detail {

constexpr int stepDx = 2;
constexpr int maxStepDy = 127;
constexpr int maxTableEighths = 32;
constexpr int phaseBits = 3;
constexpr int phases = 1 << phaseBits;  // positions of a layout coordinate inside a device pixel, in eighths
constexpr int stepSlots = (2 * maxStepDy + 1) * phases * phases;

// At `eighths` a layout coordinate falls only on the multiples of 2^phaseShift(eighths) inside a
// device pixel (every eighth at an odd scale, every other one at a quarter scale, ...): a table's
// slots are laid out for the phases that occur, so that those of a scale lie close together.
inline int phaseShift(int eighths) { return std::min(__builtin_ctz(static_cast<unsigned>(eighths)), phaseBits); }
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
// with its end, a run of 3 as one store of 3 (as two overlapping pairs at the scales that are
// multiples of 1/2, where a picture meets few different steps), of 2 as a pair, a single pixel
// alone. The quads come first, then the threes, the pairs and the single pixels, each padded to
// whole groups by repeating its last store: four loops of fixed-size stores cost fewer
// mispredicted branches than runs of varying length, and a steep curve's rows, 1 to 4 pixels
// each, take one store apiece.
constexpr int storeSizes = 4;
struct StepShape {
    std::unique_ptr<StepRun[]> runs;
    std::unique_ptr<StepStore[]> stores;
    int count = 0;
    int groups[storeSizes] = {};                   // of quads, threes, pairs and single pixels
    int top = 0, bottom = 0, left = 0, right = 0;  // the runs' box, edges inclusive
};

// The steps of one pen at one scale.
struct StepShapes {
    StepShape shapes[stepSlots];
};
using StepTable = LazyTable<StepShapes, stepSlots, TableSharing::threads>;

// The table of each pen (1 or 2) at each scale up to maxTableEighths, made when first needed
// and kept for the program's life, never destroyed, so that a drawing thread still running at
// exit finds it.
constexpr int stepTableCount = (maxTableEighths + 1) * 2;
struct StepTableList {
    StepTable* table[stepTableCount];
};
extern LazyTable<StepTableList, stepTableCount, TableSharing::threads> stepTables;

// The table of pen `width` at `eighths`; nullptr for other pens and larger scales.
inline StepTable* stepTable(int width, int eighths) {
    if (width < 1 || width > 2 || eighths > maxTableEighths) return nullptr;
    const int slot = eighths * 2 + width - 1;
    return stepTables.at(slot, [=](StepTableList& list) { list.table[slot] = new StepTable; }).table[slot];
}

// The slot of the step by dy from phase (phaseX, phaseY), eighths of a device pixel, at a scale
// of that phase shift.
inline int stepSlot(int dy, int phaseX, int phaseY, int shift) {
    const int bits = phaseBits - shift;
    return ((((dy + maxStepDy) << bits) + (phaseX >> shift)) << bits) + (phaseY >> shift);
}

// Whether runs of three pixels are drawn as masked stores of four (maskScaledThrees): the
// processor masks stores (AVX-512 VL) and nothing has said otherwise.
bool processorMasksStores();

// The footprint of the step by dy from a start at phase (phaseX, phaseY) of device pixel (0, 0).
void fillStepShape(StepShape& shape, int width, int eighths, int dy, int phaseX, int phaseY);

// The shape of the step by dy from a start at (ux, uy) eighths of device pixels.
inline const StepShape& stepShape(StepTable& table, int width, int eighths, int dy, int ux, int uy) {
    const int phaseX = ux & (phases - 1), phaseY = uy & (phases - 1);
    const int slot = stepSlot(dy, phaseX, phaseY, phaseShift(eighths));
    return table.at(slot, [=](StepShapes& s) { fillStepShape(s.shapes[slot], width, eighths, dy, phaseX, phaseY); })
        .shapes[slot];
}

// Groups of stores of `width` pixels each (1 to 4) at the given offsets; returns the offsets after them.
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
inline void drawStep(const PixelTarget& t, StepTable& table, int width, int eighths, Point a, int dy,
                     std::uint32_t value) {
    // The start's device pixel and where inside it the start lies (arithmetic shifts round down).
    const int ux = a.x * eighths, uy = a.y * eighths;
    const int ox = ux >> phaseBits, oy = uy >> phaseBits;
    const StepShape& shape = stepShape(table, width, eighths, dy, ux, uy);
    const std::ptrdiff_t stride = t.stride;
    if (ox + shape.left >= 0 && oy + shape.top >= 0 && ox + shape.right < t.width && oy + shape.bottom < t.height) {
        std::uint32_t* const origin = t.pixels + oy * stride + ox;
        const StepStore* stores = storeAt<4>(origin, stride, shape.stores.get(), shape.groups[0], value);
        stores = storeAt<3>(origin, stride, stores, shape.groups[1], value);
        stores = storeAt<2>(origin, stride, stores, shape.groups[2], value);
        storeAt<1>(origin, stride, stores, shape.groups[3], value);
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

// The polyline segment by segment, anywhere: a curve's step (two layout pixels to the right, at
// most maxStepDy rows up or down, its start within maxTableCoordinate) from `table` when there
// is one, any other segment row by row (scaled_footprint.h).
inline void drawStepsOrSegments(const PixelTarget& t, StepTable* table, const Point* points, int count,
                                std::uint32_t value, int width, int eighths) {
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k], b = points[k + 1];
        if (table && isTableStep(a, b))
            drawStep(t, *table, width, eighths, a, b.y - a.y, value);
        else
            drawScaledSegment(t, a, b, width, eighths, value);
    }
}

}  // namespace detail
}  // namespace mv::raster
