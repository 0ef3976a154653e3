// The moving curves at a layout scale drawn from their steps' stores as offsets in one picture's
// rows (ScaledStepOffsets, scaled_line_rasterizer.h), for the scale last drawn at. Internal to the
// rasterizers; the drawing is inline, as every curve of every scaled frame runs through it.
//
// Each slot holds one word: where its step's offsets lie in one array and how many groups of
// quads, threes, pairs and single pixels they are. A step drawn is then one load of that word, after
// which its loops' lengths are known and its offsets, a cache line or a few read in order, can
// be fetched at once. Steps with the same stores (40 % of them at an odd number of eighths,
// where a curve meets some thousands of different steps) share them, so that they fit the
// caches better.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "raster/geometry.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_footprint.h"
#include "raster/scaled_step_shapes.h"

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace mv::raster {

// The stores of the steps drawn on one picture as offsets in its rows, for one scale (hidden as
// the tables in it are).
struct [[gnu::visibility("hidden")]] ScaledStepOffsets {
    explicit ScaledStepOffsets(int rowStride);
    int stride;
    int eighths = 0;  // the scale the offsets are for; 0 before the first step
    // Each slot's word (0 until the step is first drawn; detail::stepEntry), the slots of both
    // pens (1 and 2), pen after pen.
    std::unique_ptr<std::uint64_t[]> entries;
    // The offsets of every footprint, one after another.
    std::vector<std::int32_t> offsets;
    int steps = 0;       // slots filled so far
    int footprints = 0;  // different footprints among them
    // The words of the footprints made so far by a hash of their stores.
    std::unordered_map<std::uint64_t, std::uint64_t> byContents;
};

namespace [[gnu::visibility("hidden")]] detail {

// A slot's word: the index of its first offset (upper 26 bits), then its groups of quads (11
// bits), threes, pairs and single pixels (9 bits each). A step of a curve is at most
// 4 maxStepDy + 8 rows high at the largest scale of the tables (under 520), each row holding at
// most two runs, so its stores take at most some 1,300 groups of quads and 260 of each other
// size: a footprint that does not fit (none does), or whose offsets lie beyond 2^26, is drawn
// from its shape instead (entry drawFromShape).
constexpr int firstBits = 26;
constexpr int countBits[storeSizes] = {11, 9, 9, 9};
constexpr std::uint64_t drawFromShape = 1;  // no groups, so never a footprint's word
inline std::uint64_t stepEntry(std::size_t first, const int (&groups)[storeSizes]) {
    std::uint64_t e = first;
    for (int k = 0; k < storeSizes; ++k) e = (e << countBits[k]) | static_cast<std::uint64_t>(groups[k]);
    return e;
}
// Groups of stores of size 4, 3, 2 and 1 (k = 0 .. 3), and where the offsets begin.
template <int k>
inline int entryGroups(std::uint64_t e) {
    int shift = 0;
    for (int j = storeSizes - 1; j > k; --j) shift += countBits[j];
    return static_cast<int>(e >> shift) & ((1 << countBits[k]) - 1);
}
inline std::size_t entryFirst(std::uint64_t e) { return static_cast<std::size_t>(e >> (64 - firstBits)); }
static_assert(firstBits + countBits[0] + countBits[1] + countBits[2] + countBits[3] == 64);

// The word of the step with `shape` in `slot`, its offsets made for the picture's stride.
std::uint64_t makeStepOffsets(ScaledStepOffsets& o, int slot, const StepShape& shape);

// The picture's offsets are for this scale from now on.
void useScale(ScaledStepOffsets& o, int eighths);

// Whether every step of the polyline is a curve's step whose footprint lies inside the picture.
inline bool curveInside(const PixelTarget& t, const PolylineExtent& e, int width, int eighths) {
    if (!e.curveSteps) return false;
    if (std::max(std::abs(e.left), std::abs(e.right)) > maxTableCoordinate ||
        std::max(std::abs(e.top), std::abs(e.bottom)) > maxTableCoordinate) {
        return false;
    }
    // Every pixel of a step's footprint lies within `margin` device pixels of its end points.
    const ScaledPen pen = scaledPen(width, eighths);
    const int margin =
        static_cast<int>((std::max({pen.thinCap, pen.thinRadius, pen.roundRadius}) + pen.thinOffset - pen.roundOffset) /
                         unitsPerPixel) +
        3;
    return ((e.left * eighths) >> phaseBits) - margin >= 0 && ((e.top * eighths) >> phaseBits) - margin >= 0 &&
           ((e.right * eighths) >> phaseBits) + margin < t.width &&
           ((e.bottom * eighths) >> phaseBits) + margin < t.height;
}

#if defined(__x86_64__)

// Groups of stores of three pixels, each one store of four under a mask that leaves the fourth
// pixel as it was: one store where two (a pair and a single pixel) would go through the picture's
// cache lines, which at an odd number of eighths, where a wide pen's run is three pixels on
// most rows of a steep step, is what the stores wait for. For processors that mask stores only;
// written out as instructions so that the rest of the program needs no such processor.
inline const std::int32_t* storeThreesMasked(std::uint32_t* origin, const std::int32_t* offsets, int groups,
                                             __m128i pixels) {
    for (int g = 0; g < groups; ++g, offsets += storeGroup) {
        asm volatile(
            "movl $7, %%eax\n\t"
            "kmovw %%eax, %%k1\n\t"
            "vmovdqu32 %[v], (%[p0])%{%%k1%}\n\t"
            "vmovdqu32 %[v], (%[p1])%{%%k1%}\n\t"
            "vmovdqu32 %[v], (%[p2])%{%%k1%}\n\t"
            "vmovdqu32 %[v], (%[p3])%{%%k1%}"
            :
            : [v] "x"(pixels), [p0] "r"(origin + offsets[0]), [p1] "r"(origin + offsets[1]),
              [p2] "r"(origin + offsets[2]), [p3] "r"(origin + offsets[3])
            : "eax", "memory"
#if defined(__AVX512F__)
              ,
              "k1"
#endif
        );
    }
    return offsets;
}
#endif

// Such a curve, on a picture with offsets for its stride (t.scaledSteps).
inline void drawCurveSteps(const PixelTarget& t, StepTable& table, const Point* points, int count, std::uint32_t value,
                           int width, int eighths) {
    ScaledStepOffsets& o = *t.scaledSteps;
    if (o.eighths != eighths) useScale(o, eighths);
    const int stride = o.stride;
    const int pen = (width - 1) * stepSlots;
    const int shift = phaseShift(eighths);
    const auto slotOf = [&](int k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int ux = a.x * eighths, uy = a.y * eighths;
        return pen + stepSlot(dy, ux & (phases - 1), uy & (phases - 1), shift);
    };
    // At an odd number of eighths a curve meets thousands of different steps, whose words and
    // offsets the picture's own stores push out of the caches from frame to frame: the word of
    // the step after next is asked for ahead, and the offsets of the next one, so that their
    // reads overlap the stores of this one.
    if (count < 2) return;
#if defined(__x86_64__)
    const bool maskedThrees = processorMasksStores();
    const __m128i threes = _mm_set1_epi32(static_cast<int>(value));
#endif
    int slot = slotOf(0), nextSlot = count > 2 ? slotOf(1) : 0;
    __builtin_prefetch(&o.entries[nextSlot]);
    for (int k = 0; k + 1 < count; ++k) {
        const Point a = points[k];
        const int dy = points[k + 1].y - a.y;
        const int ux = a.x * eighths, uy = a.y * eighths;
        const int thisSlot = slot;
        slot = nextSlot;
        if (k + 3 < count) {
            nextSlot = slotOf(k + 2);
            __builtin_prefetch(&o.entries[nextSlot]);
        }
        if (k + 2 < count) {
            const char* first = reinterpret_cast<const char*>(o.offsets.data() + entryFirst(o.entries[slot]));
            __builtin_prefetch(first);
            __builtin_prefetch(first + 64);
        }
        std::uint64_t entry = o.entries[thisSlot];
        if (entry <= drawFromShape) [[unlikely]] {
            if (entry == 0) entry = makeStepOffsets(o, thisSlot, stepShape(table, width, eighths, dy, ux, uy));
            if (entry == drawFromShape) {
                drawStep(t, table, width, eighths, a, dy, value);
                continue;
            }
        }
        std::uint32_t* const origin =
            t.pixels + static_cast<std::ptrdiff_t>(uy >> phaseBits) * stride + (ux >> phaseBits);
        const std::int32_t* stores =
            storeAt<4>(origin, o.offsets.data() + entryFirst(entry), entryGroups<0>(entry), value);
#if defined(__x86_64__)
        if (maskedThrees)
            stores = storeThreesMasked(origin, stores, entryGroups<1>(entry), threes);
        else
#endif
            stores = storeAt<3>(origin, stores, entryGroups<1>(entry), value);
        stores = storeAt<2>(origin, stores, entryGroups<2>(entry), value);
        storeAt<1>(origin, stores, entryGroups<3>(entry), value);
    }
}

}  // namespace detail
}  // namespace mv::raster
