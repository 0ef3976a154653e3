// The five grid Demonstrations as the tests see them, and a fixture that puts their grids back.
#pragma once
#include <gtest/gtest.h>

#include "states/potential_shapes.h"
#include "states/units.h"

namespace mv::test {

struct GridDemonstration {
    const char* name;
    void (*setUp)();
    SpatialGrid* grid;
    double mass;  // kg
};

inline const GridDemonstration gridDemonstrations[] = {
    {"box", setUpBox, &boxGrid, units::boxParticleMass},
    {"double-box", setUpDoubleBox, &doubleBoxGrid, units::boxParticleMass},
    {"thin-wall-box", setUpThinWallBox, &thinWallBoxGrid, units::thinWallBoxParticleMass},
    {"morse", setUpMorse, &morseGrid, units::morseParticleMass},
    {"morse2", setUpMorse2, &morse2Grid, units::morseParticleMass},
};

// Tests that change a grid (as the animation thread does) get the start values back.
class GridRestoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int d = 0; d < 5; ++d) saved[d] = *gridDemonstrations[d].grid;
    }
    void TearDown() override {
        for (int d = 0; d < 5; ++d) *gridDemonstrations[d].grid = saved[d];
    }
    SpatialGrid saved[5];
};

}  // namespace mv::test
