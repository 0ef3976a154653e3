/*
 * Holds the six constant records that the drawing code reads to turn one common picture into six
 * different ones. In each record setUp and grid must belong to the same system, and the energy
 * scale decides how much of it fits: the frame offers 649 rows above its bottom row, so 120 pixels
 * per eV shows about 5.4 eV and 2400 only about 0.27 eV. A non-null springConstant switches the
 * level lines and state curves to turning-point geometry, which is why the oscillator can leave
 * levelLineRight and stateCurvePoints at 0.
 */
#include "bound/bound_variants.h"

#include "resources/demonstration_catalog.h"
#include "states/harmonic_states.h"
#include "states/potential_shapes.h"

namespace mv::bound {

// The oscillator starts at once; its levels span the classical turning points and its states
// show phi over a window around the centre. Single-precision time over a shorter cycle.
const BoundVariant harmonicVariant{
    .setUp = states::setUpHarmonic,
    .grid = &states::harmonicGrid,
    .waitsForStart = resources::harmonicInfo.waitsForStart,
    .pmPerPixel = 0.101f,
    .originPixel = 300,
    .tickPm = 1,
    .energyPixelsPerEv = 200.0f,
    .shownStateCount = 11,
    .levelLineRight = 0,
    .springConstant = &states::springConstant,
    .stateCurveSquared = false,
    .stateCurveScale = 50.0f,
    .stateCurvePoints = 0,
    .stateCurvePens = StateCurvePens::turquoise,
    .levelsFirst = false,
    .densityScale = 800.0f,
    .realPartScale = 100.0f,
    .lastFrameIndex = 20000,
    .singlePrecisionTime = true,
};

// Levels up to the right-hand flank of the well; the states' density over the first 128 points.
const BoundVariant morseVariant{
    .setUp = states::setUpMorse,
    .grid = &states::morseGrid,
    .waitsForStart = resources::morseInfo.waitsForStart,
    .pmPerPixel = 0.4f,
    .originPixel = 90,
    .tickPm = 5,
    .energyPixelsPerEv = 120.0f,
    .shownStateCount = 17,
    .levelLineRight = 275,
    .springConstant = nullptr,
    .stateCurveSquared = true,
    .stateCurveScale = 240.0f,
    .stateCurvePoints = 128,
    .stateCurvePens = StateCurvePens::turquoise,
    .levelsFirst = false,
    .densityScale = 800.0f,
    .realPartScale = 100.0f,
    .lastFrameIndex = 80000,
    .singlePrecisionTime = false,
};

// At 850 pixels per eV the frame spans about 0.76 eV. The state curves stop at point 261, which
// lies at column 52 + 2 * 261 = 574, one column short of the right end of the level lines at 575,
// so a change to one of the two numbers calls for the other.
const BoundVariant morse2Variant{
    .setUp = states::setUpMorse2,
    .grid = &states::morse2Grid,
    .waitsForStart = resources::morse2Info.waitsForStart,
    .pmPerPixel = 0.3f,
    .originPixel = 90,
    .tickPm = 5,
    .energyPixelsPerEv = 850.0f,
    .shownStateCount = 9,
    .levelLineRight = 575,
    .springConstant = nullptr,
    .stateCurveSquared = true,
    .stateCurveScale = 780.0f,
    .stateCurvePoints = 262,
    .stateCurvePens = StateCurvePens::turquoise,
    .levelsFirst = false,
    .densityScale = 1600.0f,
    .realPartScale = 160.0f,
    .lastFrameIndex = 80000,
    .singlePrecisionTime = false,
};

// The 300 points end at column 52 + 2 * 299 = 650, exactly where the level lines end. x = 0 lies
// at column 52 + 90 = 142. The curves show phi squared, so they never dip below their level line;
// a value of 0.05 rises 120 pixels above it.
const BoundVariant boxVariant{
    .setUp = states::setUpBox,
    .grid = &states::boxGrid,
    .waitsForStart = resources::boxInfo.waitsForStart,
    .pmPerPixel = 0.3f,
    .originPixel = 90,
    .tickPm = 5,
    .energyPixelsPerEv = 780.0f,
    .shownStateCount = 5,
    .levelLineRight = 650,
    .springConstant = nullptr,
    .stateCurveSquared = true,
    .stateCurveScale = 2400.0f,
    .stateCurvePoints = 300,
    .stateCurvePens = StateCurvePens::turquoise,
    .levelsFirst = false,
    .densityScale = 1600.0f,
    .realPartScale = 160.0f,
    .lastFrameIndex = 80000,
    .singlePrecisionTime = false,
};

// The symmetric boxes show phi itself, even states blue and odd ones red, all levels first.
const BoundVariant doubleBoxVariant{
    .setUp = states::setUpDoubleBox,
    .grid = &states::doubleBoxGrid,
    .waitsForStart = resources::doubleBoxInfo.waitsForStart,
    .pmPerPixel = 0.3f,
    .originPixel = 90,
    .tickPm = 5,
    .energyPixelsPerEv = 780.0f,
    .shownStateCount = 6,
    .levelLineRight = 650,
    .springConstant = nullptr,
    .stateCurveSquared = false,
    .stateCurveScale = 300.0f,
    .stateCurvePoints = 300,
    .stateCurvePens = StateCurvePens::parity,
    .levelsFirst = true,
    .densityScale = 1600.0f,
    .realPartScale = 160.0f,
    .lastFrameIndex = 80000,
    .singlePrecisionTime = false,
};

// Shows all 17 states on the largest energy scale of the six: a level at 0.1 eV lies 240 rows up,
// at row 419, and one above about 0.27 eV leaves the frame because level rows are not clamped. The
// small curve scale keeps the many states low, so a phi of 0.2 rises 10 pixels here against 60 in
// the double box.
const BoundVariant thinWallBoxVariant{
    .setUp = states::setUpThinWallBox,
    .grid = &states::thinWallBoxGrid,
    .waitsForStart = resources::thinWallBoxInfo.waitsForStart,
    .pmPerPixel = 0.3f,
    .originPixel = 90,
    .tickPm = 5,
    .energyPixelsPerEv = 2400.0f,
    .shownStateCount = 17,
    .levelLineRight = 650,
    .springConstant = nullptr,
    .stateCurveSquared = false,
    .stateCurveScale = 50.0f,
    .stateCurvePoints = 300,
    .stateCurvePens = StateCurvePens::parity,
    .levelsFirst = true,
    .densityScale = 3100.0f,
    .realPartScale = 220.0f,
    .lastFrameIndex = 80000,
    .singlePrecisionTime = false,
};

}  // namespace mv::bound
