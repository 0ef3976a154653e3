// The constant record that tells the six bound-state Demonstrations apart: their set-up, grid,
// scales, shown states, pens and cycle length. One animation procedure serves all six.
#pragma once
#include <cstdint>

#include "states/spatial_grid.h"

namespace mv::bound {

enum class StateCurvePens {
    turquoise,  // every state in penTurquoise1
    parity,     // penBlue1 for even n, penRed1 for odd n
};

struct BoundVariant {
    void (*setUp)();            // fills EigenBasis from the grid below
    states::SpatialGrid* grid;  // the Demonstration's grid; the thread sets its steps and scale
    bool waitsForStart;         // draws frame 0, then waits for START
    float pmPerPixel;
    std::int32_t originPixel;  // pixels from grid point 0 to x = 0
    std::int32_t tickPm;       // picometres between axis ticks
    float energyPixelsPerEv;   // potential curve and level lines
    std::int32_t shownStateCount;
    std::int32_t levelLineRight;    // right end of the level lines (unless turning points)
    const float* springConstant;    // non-null: level lines span the classical turning points
                                    // and state curves a window around the centre
    bool stateCurveSquared;         // phi^2 rather than phi
    float stateCurveScale;          // pixels per unit of phi^2 or phi
    std::int32_t stateCurvePoints;  // points from 0 (not used with turning points)
    StateCurvePens stateCurvePens;
    bool levelsFirst;             // all level lines before all state curves
    float densityScale;           // pixels per unit of |psi|^2
    float realPartScale;          // pixels per unit of Re psi
    std::int32_t lastFrameIndex;  // frames 0..lastFrameIndex make one cycle
    bool singlePrecisionTime;     // time, phase rates and the exponential in single precision
};

}  // namespace mv::bound
