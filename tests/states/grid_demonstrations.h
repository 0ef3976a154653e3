// The five grid Demonstrations as the tests see them, and a fixture that puts their grids back.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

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

// The same bits: "bit-identical" tells +0 from -0 and one NaN from another, which == does not.
// Only for floats and records of floats, which have no padding bytes to compare.
template <typename T>
bool sameBits(const T& a, const T& b) {
    static_assert(alignof(T) == alignof(float) && sizeof(T) % sizeof(float) == 0 && std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison): bits wanted
}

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
