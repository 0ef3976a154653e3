// The five bound-state potentials whose stationary states are computed on the grid: box, double
// box and thin-wall box (step profiles), and two Morse potentials.
#pragma once
#include "states/spatial_grid.h"

namespace mv::states {

// Grids of the five Demonstrations: 2 pixels per step, origin 90 pixels right of point 0 (so
// x = 0 at i = 45). The animation thread re-sets pixelsPerStep and pmPerPixel before a set-up.
extern SpatialGrid boxGrid, doubleBoxGrid, thinWallBoxGrid, morseGrid, morse2Grid;

// A step profile: `height` eV on the listed inclusive index ranges, 0 eV elsewhere.
struct IndexRange {
    int first, last;
};
struct StepProfile {
    float height;
    int rangeCount;
    IndexRange range[3];
};

// A Morse profile D (1 - exp(-a x))^2 whose curvature 2 D a^2 at the minimum is the spring
// constant of the vibration quantum.
struct MorseProfile {
    float vibrationQuantum;  // hbar omega, eV
    float morseDepth;        // D, eV
};
struct MorseQuantities {
    double angularFrequency;  // omega, rad/s
    double springConstant;    // k, eV/pm^2
    double morseRange;        // a, 1/pm
};

extern const StepProfile boxProfile, doubleBoxProfile, thinWallBoxProfile;
extern const MorseProfile morseProfile, morse2Profile;

MorseQuantities morseQuantities(const MorseProfile& profile, double mass);

// setUpBoundDemonstration of each grid Demonstration: writes EigenBasis.potential from its grid
// and profile, then solves for the 17 lowest states.
void setUpBox();
void setUpDoubleBox();
void setUpThinWallBox();
void setUpMorse();
void setUpMorse2();

}  // namespace mv::states
