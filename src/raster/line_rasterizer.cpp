// The polylines of the two pens: the moving curves from their steps' offsets in the picture
// (curve_step_offsets.h), any other polyline segment by segment (thin_line_steps.h,
// wide_footprint.h). Their drawing is inline in those headers, so that it is compiled here, into
// the calls the canvas makes.
#include "raster/line_rasterizer.h"

#include "raster/curve_step_offsets.h"
#include "raster/step_shape_tables.h"
#include "raster/thin_line_steps.h"
#include "raster/wide_footprint.h"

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
    for (int k = 1; k < count; ++k) {
        const int x = points[k].x, y = points[k].y;
        e.left = x < e.left ? x : e.left;
        e.right = x > e.right ? x : e.right;
        e.top = y < e.top ? y : e.top;
        e.bottom = y > e.bottom ? y : e.bottom;
        const unsigned dx = static_cast<unsigned>(x) - static_cast<unsigned>(points[k - 1].x);
        const unsigned dy = static_cast<unsigned>(y) - static_cast<unsigned>(points[k - 1].y);
        offStep |= (dx ^ 2u) | static_cast<unsigned>(dy + maxShapeDy > 2u * maxShapeDy);
    }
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
