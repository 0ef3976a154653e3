/*
 * Draws the still parts of a bound-state plot and repairs the potential curve while the waves move
 * over it. The first half needs only the variant's constants; the second reads energies, potential
 * and eigenfunctions from EigenBasis, so the set-up must run between them. Both halves write
 * baselines into the BoundCurveSet, and the second also fills its potential and state polylines.
 * restorePotentialSegment later redraws pieces of the potential from that same set.
 */
#include "bound/bound_plot_layout.h"

#include <algorithm>

#include "bound/bound_plot_rows.h"
#include "draw/axis_tick.h"
#include "draw/number_format.h"
#include "draw/palette.h"
#include "draw/text_output.h"
#include "states/eigen_basis.h"

namespace mv::bound {

namespace {
void drawLine(raster::Canvas& dc, int x0, int y0, int x1, int y1) {
    const platform::Point line[2] = {{x0, y0}, {x1, y1}};
    dc.polyline(line, 2);
}

// Ticks every tickPm along the frame's bottom edge; every tenth tick is long and labelled with
// its coordinate in pm.
void drawAxis(raster::Canvas& dc, const BoundVariant& variant) {
    dc.selectPen(draw::Palette.penLightGrey1);
    // The column alone ends this loop, so tickPm and pmPerPixel must both be positive for x to
    // grow with k. Ticks land on columns 51 to 650; those further left are skipped, not drawn at
    // the edge.
    for (int k = firstTickIndex;; ++k) {
        const int x = axisTickColumn(variant.originPixel, variant.tickPm, variant.pmPerPixel, k);
        if (x > tickRightLimit) break;
        if (x <= tickLeftLimit) continue;
        draw::drawTick(dc, x, plotBottom, draw::isMajorTick(k), k * variant.tickPm);
    }
}

raster::Pen statePen(const BoundVariant& variant, int n) {
    if (variant.stateCurvePens == StateCurvePens::turquoise) return draw::Palette.penTurquoise1;
    return n % 2 == 0 ? draw::Palette.penBlue1 : draw::Palette.penRed1;
}

// Dereferences springConstant, so callers must first check that it is not null.
int halfWidthOf(const BoundVariant& variant, int n) {
    return turningPointHalfWidth(states::EigenBasis.energy[n], *variant.springConstant, variant.pmPerPixel);
}

void drawLevelLine(raster::Canvas& dc, const BoundVariant& variant, const BoundCurveSet& curves, int n) {
    const int y = curves.baselineY[n];
    dc.selectPen(draw::Palette.penDarkGrey1);
    if (variant.springConstant) {
        // A half width of 30 draws the line from column 301 to column 401.
        const int h = halfWidthOf(variant, n);
        drawLine(dc, turningLeftX - h, y, turningRightX + h, y);
    } else {
        drawLine(dc, levelLineLeft, y, variant.levelLineRight, y);
    }
}

void drawStateCurve(raster::Canvas& dc, const BoundVariant& variant, BoundCurveSet& curves, int n) {
    draw::Curve& curve = curves.state[n];
    const int levelY = curves.baselineY[n];
    // All rows are filled, even those outside the part drawn below, and previous is made equal to
    // current. Only y is written, so the points must already hold their columns.
    for (int i = 0; i < states::gridPointCount; ++i) {
        const float phi = states::EigenBasis.eigenfunction[n][i];
        const float value = variant.stateCurveSquared ? phi * phi : phi;
        curve.current[i].y = stateCurveRow(levelY, variant.stateCurveScale, value);
        curve.previous[i].y = curve.current[i].y;
    }
    int first = 0;
    int count = variant.stateCurvePoints;
    if (variant.springConstant) {
        const PointWindow window = harmonicStateWindow(halfWidthOf(variant, n), variant.grid->pixelsPerStep);
        first = window.first;
        count = window.count;
    }
    dc.selectPen(statePen(variant, n));
    dc.polyline(curve.current + first, count);
}
}  // namespace

int drawBoundPictureBeforeSetUp(raster::Canvas& dc, const BoundVariant& variant, BoundCurveSet& curves) {
    draw::beginScene(dc);
    draw::drawCaption(dc, timeCaptionX, timeRowY, "Time =");
    const int captionW = draw::captionWidth(dc, "Time =");
    draw::drawCaption(dc, captionW + timeUnitOffset, timeRowY, "fs");
    dc.frameRect(platform::Rect{plotLeft, plotTop, plotRight, plotBottom}, draw::Palette.brushLightGrey);

    curves.baselineY[realPartCurveIndex] = realPartBaselineY;
    curves.baselineY[densityCurveIndex] = densityBaselineY;
    dc.selectPen(draw::Palette.penLightGrey1);
    drawLine(dc, 50, densityZeroLineY, 651, densityZeroLineY);

    dc.setTextColour(draw::textLightGrey);
    drawAxis(dc, variant);
    draw::drawCaption(dc, axisCaptionX, plotBottom + axisCaptionDrop, "X - coordinate (pm)");

    dc.setTextColour(draw::textGreen);
    draw::prepareOpaqueNumbers(dc);
    // The offset counts from the left edge of the canvas, not from the caption: a caption 40
    // pixels wide puts the value at column 731 and its unit at 796.
    return captionW + timeValueOffset;
}

void drawBoundPictureAfterSetUp(raster::Canvas& dc, const BoundVariant& variant, BoundCurveSet& curves) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        curves.potential.current[i].y = potentialRow(variant.energyPixelsPerEv, states::EigenBasis.potential[i]);
        curves.potential.previous[i].y = curves.potential.current[i].y;
    }
    dc.selectPen(draw::Palette.penGreen2);
    dc.polyline(curves.potential.current, states::gridPointCount - 1);  // points 0..299

    // Keeps n within the energy and baseline arrays: a negative count shows no states, and one
    // above stateCount shows them all.
    const int shown = std::clamp(variant.shownStateCount, 0, states::stateCount);
    // Must come before the drawing below, since drawLevelLine and drawStateCurve both take their
    // row from baselineY.
    for (int n = 0; n < shown; ++n)
        curves.baselineY[n] = levelRow(variant.energyPixelsPerEv, states::EigenBasis.energy[n]);
    // The order decides what lies on top: with levels first no level line covers a state curve,
    // otherwise the line of a higher state can cross curves already drawn.
    if (variant.levelsFirst) {
        for (int n = 0; n < shown; ++n) drawLevelLine(dc, variant, curves, n);
        for (int n = 0; n < shown; ++n) drawStateCurve(dc, variant, curves, n);
    } else {
        for (int n = 0; n < shown; ++n) {
            drawLevelLine(dc, variant, curves, n);
            drawStateCurve(dc, variant, curves, n);
        }
    }
}

void drawBoundTimeValue(raster::Canvas& dc, int timeLabelX, int wholeFs) {
    draw::drawCanvasInteger(dc, timeLabelX, timeRowY, wholeFs, 6);
}

void restorePotentialSegment(raster::Canvas& dc, const platform::Point*, int, int segmentStart, void* context) {
    const bool nearLeftEnd = segmentStart >= 6 && segmentStart <= 24;
    const bool nearRightEnd = segmentStart >= 270 && segmentStart <= 280;
    if (!nearLeftEnd && !nearRightEnd) return;
    const BoundCurveSet& curves = *static_cast<const BoundCurveSet*>(context);
    // A run of intervals needs one point more than its length, so eight intervals take nine
    // points. The minimum stops the last segment at grid point gridPointCount - 1.
    const int points = std::min(draw::segmentIntervals, states::gridPointCount - 1 - segmentStart) + 1;
    dc.selectPen(draw::Palette.penGreen2);
    dc.polyline(curves.potential.current + segmentStart, points);
}

}  // namespace mv::bound
