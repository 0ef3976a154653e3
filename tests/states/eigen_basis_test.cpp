// Eigenfunction samples are stored without subnormal numbers, whichever set-up filled the basis
// (the tails of the Morse states would hold hundreds of them).
#include "states/eigen_basis.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "grid_demonstrations.h"
#include "states/harmonic_states.h"

namespace mv {
namespace {

TEST(EigenfunctionSample, RoundsToSinglePrecisionAndStoresSubnormalsAsZero) {
    const double smallestNormal = FLT_MIN;
    const struct Case {
        double value;
        float stored;
    } cases[] = {
        {0.0, 0.0f},
        {0.1, 0.1f},
        {-0.37, -0.37f},
        {smallestNormal, FLT_MIN},
        {-smallestNormal, -FLT_MIN},
        {smallestNormal * 0.75, 0.0f},  // subnormal as a float
        {-smallestNormal * 0.5, 0.0f},
        {static_cast<double>(FLT_TRUE_MIN), 0.0f},
        {1e-300, 0.0f},                             // normal double, zero or subnormal float
        {smallestNormal * (1 - 0x1p-30), FLT_MIN},  // rounds up to the smallest normal float
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        const float s = states::eigenfunctionSample(k.value);
        EXPECT_EQ(s, k.stored);
        EXPECT_NE(std::fpclassify(s), FP_SUBNORMAL);
    }
}

class EigenBasisSamples : public test::GridRestoringTest {};

TEST_F(EigenBasisSamples, NoSetUpLeavesASubnormalSample) {
    struct SetUp {
        const char* name;
        void (*run)();
    };
    std::vector<SetUp> setUps{{"harmonic", states::setUpHarmonic}};
    for (const test::GridDemonstration& d : test::gridDemonstrations) setUps.push_back({d.name, d.setUp});
    for (const SetUp& s : setUps) {
        SCOPED_TRACE(s.name);
        s.run();
        for (int n = 0; n < states::stateCount; ++n) {
            for (int i = 0; i < states::gridPointCount; ++i) {
                ASSERT_NE(std::fpclassify(states::EigenBasis.eigenfunction[n][i]), FP_SUBNORMAL) << n << ", " << i;
            }
        }
    }
}

}  // namespace
}  // namespace mv
