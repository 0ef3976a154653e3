#include "draw/segmented_redraw.h"

#include <algorithm>
#include <cstring>

#include "draw/palette.h"

namespace mv::draw {

void setCurveColumns(Curve& curve, int x0, int step) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        curve.current[i].x = x0 + step * i;
        curve.previous[i].x = x0 + step * i;
    }
}

namespace {

constexpr int maxBackwardsCurves = 16;

void redrawCurve(raster::Canvas& dc, Curve& curve, raster::Pen pen, bool eraseFirst, SegmentRestorer restorer,
                 void* context) {
    for (int s = 0; s < states::gridPointCount - 1; s += segmentIntervals) {
        const int points = std::min(segmentIntervals, states::gridPointCount - 1 - s) + 1;
        if (eraseFirst) {
            dc.selectPen(Palette.penBlackB);
            dc.polyline(curve.previous + s, points);
            if (restorer) restorer(dc, curve.previous + s, points, s, context);
        }
        dc.selectPen(pen);
        dc.polyline(curve.current + s, points);
    }
}

// How far a pen reaches beyond its points, as the canvas draws it (no pen draws nothing).
int reachOf(raster::Pen pen) { return pen ? std::max(raster::penWidth(pen), 1) : 0; }

struct RowBand {
    int top, bottom;  // inclusive
};

// The rows of a curve's points, in one pass the compiler can run over several points at once.
RowBand rowsOf(const platform::Point (&points)[states::gridPointCount]) {
    int top = points[0].y, bottom = top;
    for (int i = 1; i < states::gridPointCount; ++i) {
        const int y = points[i].y;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
    return RowBand{top, bottom};
}

// Whether the rows that curves' erase strokes, restores and drawing can reach lie apart, curve
// from curve. A stroke of pen width w through rows a..b stores only within rows a - w .. b + w
// (the canvas marks that much as drawn), at every layout scale; one row more on each side keeps
// bands apart that a fractional scale would round onto one device row.
bool curvesApart(Curve* const* curves, const raster::Pen* pens, int count, bool eraseFirst, CurveOrder order) {
    RowBand band[maxBackwardsCurves];
    const int eraseWidth = reachOf(Palette.penBlackB);
    for (int c = 0; c < count; ++c) {
        const Curve& curve = *curves[c];
        const RowBand drawn = rowsOf(curve.current);
        const int drawTop = drawn.top, drawBottom = drawn.bottom;
        const int width = reachOf(pens[c]);
        band[c] = RowBand{drawTop - width - 1, drawBottom + width + 1};
        if (eraseFirst) {
            const RowBand erased = rowsOf(curve.previous);
            const int eraseTop = erased.top, eraseBottom = erased.bottom;
            band[c].top = std::min(band[c].top, eraseTop - eraseWidth - 1);
            band[c].bottom = std::max(band[c].bottom, eraseBottom + eraseWidth + 1);
            if (eraseBottom + eraseWidth >= order.restoreBelow) band[c].bottom = 1 << 30;
        }
    }
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            if (band[a].top <= band[b].bottom && band[b].top <= band[a].bottom) return false;
    return true;
}

}  // namespace

bool redrawCurves(raster::Canvas& dc, Curve* const* curves, const raster::Pen* pens, int count, bool eraseFirst,
                  SegmentRestorer restorer, void* context, CurveOrder order) {
    const bool backwards = order.backwards && count > 1 && count <= maxBackwardsCurves &&
                           curvesApart(curves, pens, count, eraseFirst, order);
    if (backwards) {
        // The region's rectangles in the order the curves come first to last, each curve's own
        // as it drew them.
        int first[maxBackwardsCurves], last[maxBackwardsCurves];
        dc.holdDirty();
        for (int c = count - 1; c >= 0; --c) {
            first[c] = dc.heldDirtyCount();
            redrawCurve(dc, *curves[c], pens[c], eraseFirst, restorer, context);
            last[c] = dc.heldDirtyCount();
        }
        for (int c = 0; c < count; ++c) dc.releaseHeldDirty(first[c], last[c]);
        dc.endHeldDirty();
        dc.selectPen(pens[count - 1]);
    } else {
        for (int c = 0; c < count; ++c) redrawCurve(dc, *curves[c], pens[c], eraseFirst, restorer, context);
    }
    for (int c = 0; c < count; ++c) {
        std::memcpy(curves[c]->previous, curves[c]->current, sizeof curves[c]->current);
    }
    return backwards;
}

void strokeSegments(raster::Canvas& dc, const platform::Point* points, raster::Pen pen, SegmentRestorer restorer,
                    void* context) {
    for (int s = 0; s < states::gridPointCount - 1; s += segmentIntervals) {
        const int count = std::min(segmentIntervals, states::gridPointCount - 1 - s) + 1;
        dc.selectPen(pen);
        dc.polyline(points + s, count);
        if (restorer) restorer(dc, points + s, count, s, context);
    }
}

}  // namespace mv::draw
