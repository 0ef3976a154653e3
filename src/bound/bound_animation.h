// The animation thread of the six bound-state Demonstrations, parameterised by their variant.
#pragma once
#include "bound/bound_curve_set.h"
#include "bound/bound_frame.h"
#include "bound/bound_variant.h"
#include "raster/canvas.h"

namespace mv::bound {

// Sets up the Demonstration's states, draws the static picture and animates the real part and
// the density of the superposition until STOP; starts a new cycle after lastFrameIndex.
// Returns the thread's exit code 1.
unsigned runBoundAnimation(const BoundVariant& variant);

// The time of a cycle as the frames see it. Real is the precision of the time (float in the
// harmonic Demonstration, double elsewhere).
template <typename Real>
struct BoundFrameClock {
    Real elapsedFs = 0;
    Real pendingStep = 0;  // read in the previous frame; frame 0 shows t = 0
    int shownWholeFs = 0;
};

// One frame up to its hand-over: advance the time by the step read in the previous frame, draw
// the time value when its whole femtoseconds grow, snapshot the amplitudes, read the time step,
// compute the two wave rows and redraw them segment by segment (erasing unless erase is false,
// the first frame since the canvas was cleared).
template <typename Real>
void drawBoundFrame(raster::Canvas& dc, BoundCurveSet& curves, int timeLabelX,
                    const Real (&phaseRate)[states::stateCount], const BoundWaveScales& scales,
                    BoundFrameClock<Real>& clock, bool erase);

}  // namespace mv::bound
