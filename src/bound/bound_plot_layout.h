// The static picture of a bound-state Demonstration, drawn in two halves around the set-up, and
// the pieces redrawn on every frame (the time value and the restored potential segments).
#pragma once
#include "bound/bound_curve_set.h"
#include "bound/bound_variant.h"
#include "raster/canvas.h"

namespace mv::bound {

// Clears the client area and draws the time header, the frame, the density's zero line and the
// axis in pm with its caption; sets the wave baselines. Leaves text green on opaque black for the
// time value and returns the column at which the time value is drawn.
int drawBoundPictureBeforeSetUp(raster::Canvas& dc, const BoundVariant& variant, BoundCurveSet& curves);

// After the set-up has filled EigenBasis: the potential curve, the level lines and the state
// curves of the shown states; sets their baselines and fills the potential and state polylines.
void drawBoundPictureAfterSetUp(raster::Canvas& dc, const BoundVariant& variant, BoundCurveSet& curves);

// The whole femtoseconds in a right-aligned field of 6, leading blanks painted over the old value.
void drawBoundTimeValue(raster::Canvas& dc, int timeLabelX, int wholeFs);

// Between erasing and redrawing a wave segment: the potential segments starting at grid points
// 8, 16, 24, 272 and 280, where the wave curves most often cross it, are drawn again.
// context is the BoundCurveSet.
void restorePotentialSegment(raster::Canvas& dc, const platform::Point* erased, int count, int segmentStart,
                             void* context);

}  // namespace mv::bound
