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

void redrawCurves(raster::Canvas& dc, Curve* const* curves, const raster::Pen* pens, int count, bool eraseFirst,
                  SegmentRestorer restorer, void* context) {
    for (int c = 0; c < count; ++c) {
        Curve& curve = *curves[c];
        for (int s = 0; s < states::gridPointCount - 1; s += segmentIntervals) {
            const int points = std::min(segmentIntervals, states::gridPointCount - 1 - s) + 1;
            if (eraseFirst) {
                dc.selectPen(Palette.penBlackB);
                dc.polyline(curve.previous + s, points);
                if (restorer) restorer(dc, curve.previous + s, points, s, context);
            }
            dc.selectPen(pens[c]);
            dc.polyline(curve.current + s, points);
        }
    }
    for (int c = 0; c < count; ++c) {
        std::memcpy(curves[c]->previous, curves[c]->current, sizeof curves[c]->current);
    }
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
