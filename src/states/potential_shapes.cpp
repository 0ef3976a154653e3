/*
 * Builds the step and Morse potentials and has the grid solver find their states. Each set-up
 * pairs a grid, a profile and a mass, and writes EigenBasis.potential first because
 * solveGridEigenstates reads it from there. When a solve fails, the new potential stands beside
 * the previous energies and eigenfunctions.
 */
#include "states/potential_shapes.h"

#include <cmath>

#include "states/eigen_basis.h"
#include "states/grid_eigen_solver.h"
#include "states/units.h"
#include "states/vibration.h"

namespace mv::states {

SpatialGrid boxGrid{2, 90, 0.3f};
SpatialGrid doubleBoxGrid{2, 90, 0.3f};
SpatialGrid thinWallBoxGrid{2, 90, 0.3f};
SpatialGrid morseGrid{2, 90, 0.4f};
SpatialGrid morse2Grid{2, 90, 0.3f};

// All three are symmetric about i = 150.
const StepProfile boxProfile{0.5f, 2, {{0, 100}, {200, 300}, {0, -1}}};
const StepProfile doubleBoxProfile{0.5f, 3, {{0, 75}, {140, 160}, {225, 300}}};
// Each wall is five points thick, with 21 points at zero between them. The range {0, -1} lies
// beyond rangeCount, so setUpStep does not read it.
const StepProfile thinWallBoxProfile{0.175f, 2, {{135, 139}, {161, 165}, {0, -1}}};

const MorseProfile morseProfile{0.198f, 5.08f};
const MorseProfile morse2Profile{0.1f, 0.5f};

namespace {

void setUpStep(const SpatialGrid& grid, const StepProfile& profile, double mass) {
    // Clears what an earlier set-up left, since the ranges cover only part of the grid.
    for (int i = 0; i < gridPointCount; ++i) EigenBasis.potential[i] = 0.0f;
    for (int r = 0; r < profile.rangeCount; ++r)
        for (int i = profile.range[r].first; i <= profile.range[r].last; ++i) EigenBasis.potential[i] = profile.height;
    solveGridEigenstates(gridStep(grid), mass);
}

void setUpMorseProfile(const SpatialGrid& grid, const MorseProfile& profile, double mass) {
    const double depth = profile.morseDepth;
    const double range = morseQuantities(profile, mass).morseRange;
    for (int i = 0; i < gridPointCount; ++i) {
        const double x = gridCoordinate(grid, i);
        const double rise = 1.0 - std::exp(-range * x);
        EigenBasis.potential[i] = static_cast<float>(depth * (rise * rise));
    }
    solveGridEigenstates(gridStep(grid), mass);
}

}  // namespace

MorseQuantities morseQuantities(const MorseProfile& profile, double mass) {
    MorseQuantities q;
    q.angularFrequency = vibrationAngularFrequency(profile.vibrationQuantum);
    q.springConstant = vibrationSpringConstant(mass, q.angularFrequency);
    // 2 D a^2 = k at the minimum.
    q.morseRange = std::sqrt(static_cast<double>(0.5f) * q.springConstant / static_cast<double>(profile.morseDepth));
    return q;
}

void setUpBox() { setUpStep(boxGrid, boxProfile, units::boxParticleMass); }
void setUpDoubleBox() { setUpStep(doubleBoxGrid, doubleBoxProfile, units::boxParticleMass); }
void setUpThinWallBox() { setUpStep(thinWallBoxGrid, thinWallBoxProfile, units::thinWallBoxParticleMass); }
void setUpMorse() { setUpMorseProfile(morseGrid, morseProfile, units::morseParticleMass); }
void setUpMorse2() { setUpMorseProfile(morse2Grid, morse2Profile, units::morseParticleMass); }

}  // namespace mv::states
