// The five grid Demonstrations as the tests see them, and a fixture that puts their grids back.
#pragma once
#include <gtest/gtest.h>

#include "states/potential_shapes.h"
#include "states/units.h"

namespace mv::test {

struct GridDemonstration {
    const char* name;
    void (*setUp)();
    states::SpatialGrid* grid;
    double mass;  // kg
};

inline const GridDemonstration gridDemonstrations[] = {
    {"box", states::setUpBox, &states::boxGrid, states::units::boxParticleMass},
    {"double-box", states::setUpDoubleBox, &states::doubleBoxGrid, states::units::boxParticleMass},
    {"thin-wall-box", states::setUpThinWallBox, &states::thinWallBoxGrid, states::units::thinWallBoxParticleMass},
    {"morse", states::setUpMorse, &states::morseGrid, states::units::morseParticleMass},
    {"morse2", states::setUpMorse2, &states::morse2Grid, states::units::morseParticleMass},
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
    states::SpatialGrid saved[5];
};

}  // namespace mv::test
