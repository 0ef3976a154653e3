// The potential and the 17 lowest stationary states of the running bound-state Demonstration.
#pragma once
#include "states/spatial_grid.h"

namespace mv::states {

constexpr int stateCount = 17;

struct EigenBasisRecord {
    float potential[gridPointCount];  // eV
    float energy[stateCount];         // eV, ascending
    float eigenfunction[stateCount][gridPointCount];
};

// Zero at program start; written only by the set-up of the running Demonstration.
extern EigenBasisRecord EigenBasis;

// An eigenfunction sample as the basis stores it: rounded to single precision, and 0 where that
// is a subnormal number. The far tails of the Morse states fall below the smallest normal float
// (330 of Morse's 5117 samples), and every product with a subnormal operand takes the processor's
// slow path, which made a Morse frame half as slow again. Such a sample times any amplitude
// lies some 30 orders of magnitude below what moves a pixel, so no row changes; the frame code
// and the straightforward computation read the same basis, so they stay identical.
float eigenfunctionSample(double value);

}  // namespace mv::states
