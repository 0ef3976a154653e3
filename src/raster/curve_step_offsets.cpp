#include "raster/curve_step_offsets.h"

namespace mv::raster {

CurveStepOffsets* createCurveStepOffsets(int stride) {
    auto* o = new CurveStepOffsets{};
    o->stride = stride;
    return o;
}

void deleteCurveStepOffsets(CurveStepOffsets* offsets) { delete offsets; }

namespace [[gnu::visibility("hidden")]] detail {

// The wide shape of the step by dy as pair-store offsets in rows of `stride`.
void fillWideStepStores(WideStepStores& w, int stride, int dy) {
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

// The one-pixel line of the step by dy as pixel offsets in rows of `stride`.
void fillThinStepPixels(ThinStepPixels& t, int stride, int dy) {
    const int slot = dy + maxShapeDy;
    int count;
    const ThinPixel* step = thinStep(dy, &count);
    const int padded = (count + thinStepGroup - 1) / thinStepGroup * thinStepGroup;
    std::int32_t* pixels = t.pixels + stepStarts.thin[slot];
    for (int n = 0; n < padded; ++n) pixels[n] = step[n].row * stride + step[n].column;
    t.count[slot] = static_cast<std::uint8_t>(padded);
}

}  // namespace detail
}  // namespace mv::raster
