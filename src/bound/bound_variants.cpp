#include "bound/bound_variants.h"

#include "states/harmonic_states.h"
#include "states/potential_shapes.h"

namespace mv::bound {

// Fields in the order of BoundVariant: setUp, grid, waitsForStart, pmPerPixel, originPixel,
// tickPm, energyPixelsPerEv, shownStateCount, levelLineRight, springConstant, stateCurveSquared,
// stateCurveScale, stateCurvePoints, stateCurvePens, levelsFirst, densityScale, realPartScale,
// lastFrameIndex, singlePrecisionTime.

// The oscillator starts at once; its levels span the classical turning points and its states
// show phi over a window around the centre. Single-precision time over a shorter cycle.
const BoundVariant harmonicVariant{
    states::setUpHarmonic, &states::harmonicGrid, false, 0.101f, 300, 1, 200.0f, 11, 0, &states::springConstant,
    false, 50.0f, 0, StateCurvePens::turquoise, false, 800.0f, 100.0f, 20000, true,
};

// Levels up to the right-hand flank of the well; the states' density over the first 128 points.
const BoundVariant morseVariant{
    states::setUpMorse, &states::morseGrid, true, 0.4f, 90, 5, 120.0f, 17, 275, nullptr,
    true, 240.0f, 128, StateCurvePens::turquoise, false, 800.0f, 100.0f, 80000, false,
};

const BoundVariant morse2Variant{
    states::setUpMorse2, &states::morse2Grid, true, 0.3f, 90, 5, 850.0f, 9, 575, nullptr,
    true, 780.0f, 262, StateCurvePens::turquoise, false, 1600.0f, 160.0f, 80000, false,
};

const BoundVariant boxVariant{
    states::setUpBox, &states::boxGrid, true, 0.3f, 90, 5, 780.0f, 5, 650, nullptr,
    true, 2400.0f, 300, StateCurvePens::turquoise, false, 1600.0f, 160.0f, 80000, false,
};

// The symmetric boxes show phi itself, even states blue and odd ones red, all levels first.
const BoundVariant doubleBoxVariant{
    states::setUpDoubleBox, &states::doubleBoxGrid, true, 0.3f, 90, 5, 780.0f, 6, 650, nullptr,
    false, 300.0f, 300, StateCurvePens::parity, true, 1600.0f, 160.0f, 80000, false,
};

const BoundVariant thinWallBoxVariant{
    states::setUpThinWallBox, &states::thinWallBoxGrid, true, 0.3f, 90, 5, 2400.0f, 17, 650, nullptr,
    false, 50.0f, 300, StateCurvePens::parity, true, 3100.0f, 220.0f, 80000, false,
};

}  // namespace mv::bound
