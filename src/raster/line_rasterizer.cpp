// The polylines of the two pens: the moving curves from their steps' offsets in the picture
// (curve_step_offsets.h), any other polyline segment by segment (thin_line_steps.h,
// wide_footprint.h). Their drawing is inline in those headers, so that it is compiled here, into
// the calls the canvas makes.
#include "raster/line_rasterizer.h"

#include "raster/curve_step_offsets.h"
#include "raster/step_shape_tables.h"
#include "raster/thin_line_steps.h"
#include "raster/wide_footprint.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv::raster {

using namespace detail;

namespace detail {
TableReadRecorder* tableReads = nullptr;
}  // namespace detail

void recordTableReads(TableReadRecorder* recorder) { tableReads = recorder; }

namespace {

// A curve's run of steps (see PolylineExtent) lying at least `margin` pixels inside the picture,
// on a picture that keeps step offsets for its stride.
inline bool drawsCurveSteps(const PixelTarget& t, const PolylineExtent& e, int margin) {
    return e.curveSteps && e.left >= margin && e.top >= margin && e.right < t.width && e.bottom < t.height &&
           t.offsets && t.offsets->stride == t.stride;
}

}  // namespace

PolylineExtent measurePolyline(const Point* points, int count) {
    PolylineExtent e{points[0].x, points[0].y, points[0].x, points[0].y, false};
    // Steps are checked in unsigned arithmetic, which wraps harmlessly for any coordinates; no
    // early exit: for the curves' short polylines a few more operations cost less than branches.
    unsigned offStep = count < 2;
    auto take = [&](int k) {
        const int x = points[k].x, y = points[k].y;
        e.left = x < e.left ? x : e.left;
        e.right = x > e.right ? x : e.right;
        e.top = y < e.top ? y : e.top;
        e.bottom = y > e.bottom ? y : e.bottom;
        const unsigned dx = static_cast<unsigned>(x) - static_cast<unsigned>(points[k - 1].x);
        const unsigned dy = static_cast<unsigned>(y) - static_cast<unsigned>(points[k - 1].y);
        offStep |= (dx ^ 2u) | static_cast<unsigned>(dy + maxShapeDy > 2u * maxShapeDy);
    };
#if defined(__SSE2__)
    // Two points at a time, x and y side by side: the canvas measures every polyline it draws,
    // some 540 of nine points each in a five-wave frame, where the compiler's own four-point
    // loop spent more on setting up and folding its lanes than on the points.
    if (count >= 3) {
        const __m128i start = _mm_set_epi32(e.top, e.left, e.top, e.left);
        __m128i low = start, high = start, off = _mm_setzero_si128();
        // A step is a curve's when dx - 2 is 0 and dy + maxShapeDy at most 2 maxShapeDy, both
        // unsigned: one unsigned comparison per lane, made signed by flipping the top bits.
        const __m128i bias = _mm_set_epi32(maxShapeDy, -2, maxShapeDy, -2);
        const __m128i flip = _mm_set1_epi32(static_cast<int>(0x80000000u));
        const __m128i limit = _mm_xor_si128(_mm_set_epi32(2 * maxShapeDy, 0, 2 * maxShapeDy, 0), flip);
        // a where mask is set, else b (plain x86-64 has no lane-wise minimum of 32-bit integers).
        const auto pick = [](__m128i mask, __m128i a, __m128i b) {
            return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
        };
        int k = 1;
        for (; k + 1 < count; k += 2) {
            const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(points + k));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(points + k - 1));
            const __m128i step = _mm_add_epi32(_mm_sub_epi32(at, before), bias);
            off = _mm_or_si128(off, _mm_cmpgt_epi32(_mm_xor_si128(step, flip), limit));
            low = pick(_mm_cmpgt_epi32(low, at), at, low);
            high = pick(_mm_cmpgt_epi32(at, high), at, high);
        }
        // Both halves folded into the first, then left, top, right, bottom side by side: the
        // extent's first four members.
        const __m128i otherLow = _mm_shuffle_epi32(low, _MM_SHUFFLE(1, 0, 3, 2));
        const __m128i otherHigh = _mm_shuffle_epi32(high, _MM_SHUFFLE(1, 0, 3, 2));
        low = pick(_mm_cmpgt_epi32(low, otherLow), otherLow, low);
        high = pick(_mm_cmpgt_epi32(otherHigh, high), otherHigh, high);
        alignas(16) int box[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(box), _mm_unpacklo_epi64(low, high));
        e.left = box[0];
        e.top = box[1];
        e.right = box[2];
        e.bottom = box[3];
        offStep = static_cast<unsigned>(_mm_movemask_epi8(off));
        if (k < count) take(k);  // the one left over
    } else if (count == 2) {
        take(1);
    }
#else
    for (int k = 1; k < count; ++k) take(k);
#endif
    e.curveSteps = offStep == 0;
    return e;
}

void rasterizeThinSegments(const PixelTarget& target, const Point* points, int count, std::uint32_t value) {
    if (count < 1) return;
    rasterizeThinSegments(target, points, count, value, measurePolyline(points, count));
}

void rasterizeWidePolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value) {
    if (count < 1) return;
    rasterizeWidePolyline(target, points, count, value, measurePolyline(points, count));
}

void rasterizeThinSegments(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                           const PolylineExtent& extent) {
    if (drawsCurveSteps(target, extent, 0)) {
        if (tableReads) [[unlikely]]
            drawThinCurve<true>(target, points, count, value);
        else
            drawThinCurve(target, points, count, value);
    } else {
        drawThinSegments(target, points, count, value);  // no tables
    }
}

void rasterizeWidePolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value,
                           const PolylineExtent& extent) {
    // The moving curves: points two columns apart from left to right, inside the picture (with
    // room for the pen's reach above and to the left), on a picture that keeps the step offsets.
    // Their checks are made once per polyline; any other polyline is drawn segment by segment.
    if (tableReads) [[unlikely]] {
        if (drawsCurveSteps(target, extent, 1))
            drawWideCurve<true>(target, points, count, value);
        else
            drawWideSegments<true>(target, points, count, value);
        return;
    }
    if (drawsCurveSteps(target, extent, 1))
        drawWideCurve(target, points, count, value);
    else
        drawWideSegments(target, points, count, value);
}

}  // namespace mv::raster
