// The polylines at a layout scale: the moving curves from their steps' offsets in the picture
// (scaled_step_offsets.h) or from the shared step tables (scaled_step_shapes.h), any other
// segment row by row from the exact test (scaled_footprint.h). The steps' drawing is inline in
// those headers, so that it is compiled here, into the calls the canvas makes.
#include "raster/scaled_line_rasterizer.h"

#include <atomic>

#include "raster/scaled_footprint.h"
#include "raster/scaled_step_offsets.h"
#include "raster/scaled_step_shapes.h"

namespace mv::raster {

namespace {

std::atomic<bool> fastPaths{true};

}  // namespace

void drawScaledPixelByPixel(bool on) { fastPaths.store(!on, std::memory_order_relaxed); }

void forgetScaledStepTables() {
    using namespace detail;
    for (StepTable*& table : stepTables.contents().table) {
        delete table;
        table = nullptr;
    }
    stepTables.clearUnshared();
}

void rasterizeScaledPolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value, int width,
                             int eighths) {
    if (count < 1) return;
    rasterizeScaledPolyline(target, points, count, value, width, eighths, measurePolyline(points, count));
}

void rasterizeScaledPolyline(const PixelTarget& target, const Point* points, int count, std::uint32_t value, int width,
                             int eighths, const PolylineExtent& extent) {
    using namespace detail;
    if (count < 1 || eighths < 1) return;
    if (!fastPaths.load(std::memory_order_relaxed)) {
        for (int k = 0; k + 1 < count || k == 0; ++k) {
            drawScaledSegmentPixelByPixel(target, points[k], points[count > 1 ? k + 1 : k], width, eighths, value);
        }
        return;
    }
    if (count == 1) {
        drawScaledSegment(target, points[0], points[0], width, eighths, value);
        return;
    }
    StepTable* table = stepTable(width, eighths);
    if (table && target.scaledSteps && target.scaledSteps->stride == target.stride &&
        curveInside(target, extent, width, eighths)) {
        drawCurveSteps(target, *table, points, count, value, width, eighths);
        return;
    }
    drawStepsOrSegments(target, table, points, count, value, width, eighths);
}

}  // namespace mv::raster
