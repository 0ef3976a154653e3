// The potential and the 17 lowest stationary states of the running bound-state Demonstration.
#pragma once
#include "states/spatial_grid.h"

namespace mv {

constexpr int stateCount = 17;

struct EigenBasisRecord {
    float potential[gridPointCount];                // eV
    float energy[stateCount];                       // eV, ascending
    float eigenfunction[stateCount][gridPointCount];
};

// Zero at program start; written only by the set-up of the running Demonstration.
extern EigenBasisRecord EigenBasis;

}  // namespace mv
