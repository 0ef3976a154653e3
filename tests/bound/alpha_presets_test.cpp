// The two amplitude presets against the closed forms of the coherent state and the even packet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bound/alpha_presets.h"
#include "bound/bound_run_parameters.h"

namespace mv {
namespace {

float amplitude(int n) { return bound::BoundRunParameters.amplitude[n].load(); }

double sumOfSquares() {
    double sum = 0;
    for (int n = 0; n < states::stateCount; ++n) sum += static_cast<double>(amplitude(n)) * amplitude(n);
    return sum;
}

// exp(-a^2/2) a^n / sqrt(n!), evaluated independently in long double.
long double coherentAmplitude(long double a, int n) {
    if (n == 0) return std::exp(-a * a / 2);
    if (a == 0) return 0;
    return std::exp(-a * a / 2 + n * std::log(a) - std::lgamma(n + 1.0L) / 2);
}

// The Poisson weight of the states 0..16 for the mean a^2.
long double keptPoissonWeight(long double a) {
    long double sum = 0;
    for (int n = 0; n < states::stateCount; ++n) sum += coherentAmplitude(a, n) * coherentAmplitude(a, n);
    return sum;
}

void fillWith(float value) {
    for (auto& a : bound::BoundRunParameters.amplitude) a.store(value);
}

TEST(CoherentPreset, AmplitudesFollowThePoissonLawAndPeakWhereTheMeanLies) {
    struct Case {
        float alpha;
        std::vector<int> largest;  // the state(s) holding the largest amplitude
    } cases[] = {
        {0.0f, {0}}, {1.0f / 80.0f, {0}}, {1.2f, {1}}, {2.0f, {3, 4}}, {2.5f, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        fillWith(0.77f);  // stale values must all be overwritten
        bound::BoundRunParameters.alpha.store(c.alpha);
        bound::applyCoherentPreset();
        EXPECT_EQ(bound::BoundRunParameters.alpha.load(), c.alpha);

        float largest = 0;
        for (int n = 0; n < states::stateCount; ++n) {
            EXPECT_NEAR(amplitude(n), static_cast<double>(coherentAmplitude(c.alpha, n)), 2e-7) << "state " << n;
            EXPECT_GE(amplitude(n), 0.0f);
            EXPECT_LE(amplitude(n), 1.0f);
            largest = std::max(largest, amplitude(n));
        }
        for (int n : c.largest) EXPECT_NEAR(amplitude(n), largest, 1e-6) << "state " << n;
        for (int n = 0; n < states::stateCount; ++n) {
            bool isLargest = false;
            for (int m : c.largest) isLargest = isLargest || m == n;
            if (!isLargest) {
                EXPECT_LT(amplitude(n), largest - 1e-3) << "state " << n;
            }
        }
        // Not renormalised: the weight beyond state 16 is simply missing.
        EXPECT_NEAR(sumOfSquares(), static_cast<double>(keptPoissonWeight(c.alpha)), 2e-6);
        EXPECT_LE(sumOfSquares(), 1.0 + 1e-6);
    }
}

TEST(CoherentPreset, EdgesOfTheAlphaRange) {
    // alpha 0: the ground state alone, exactly.
    bound::BoundRunParameters.alpha.store(0.0f);
    bound::applyCoherentPreset();
    EXPECT_EQ(amplitude(0), 1.0f);
    for (int n = 1; n < states::stateCount; ++n) EXPECT_EQ(amplitude(n), 0.0f) << n;

    // One step above the bottom: each amplitude smaller than the one before by alpha / sqrt(n).
    const float a = 1.0f / 80.0f;
    bound::BoundRunParameters.alpha.store(a);
    bound::applyCoherentPreset();
    EXPECT_LT(amplitude(0), 1.0f);
    EXPECT_GT(amplitude(0), 0.9999f);
    EXPECT_NEAR(amplitude(1), a, 1e-4);
    for (int n = 1; n < 6; ++n) {
        EXPECT_NEAR(amplitude(n) / amplitude(n - 1), a / std::sqrt(static_cast<double>(n)), 1e-5) << n;
    }

    // The top: every state takes part and the sum of squares is just below 1.
    bound::BoundRunParameters.alpha.store(2.5f);
    bound::applyCoherentPreset();
    for (int n = 0; n < states::stateCount; ++n) EXPECT_GT(amplitude(n), 0.0f) << n;
    EXPECT_LT(sumOfSquares(), 1.0);
    EXPECT_GT(sumOfSquares(), 0.999);
}

TEST(EvenStatePreset, SameEvenPacketWhateverAlphaIs) {
    const float expected[states::stateCount] = {0.012f, 0,     0.035f, 0,     0.12f, 0,     0.36f, 0,    0.48f,
                                                0,      0.38f, 0,      0.18f, 0,     0.06f, 0,     0.01f};
    for (float alpha : {0.0f, 1.2f, 2.5f, 0.3375f}) {
        SCOPED_TRACE(alpha);
        fillWith(0.5f);
        bound::BoundRunParameters.alpha.store(alpha);
        bound::applyEvenStatePreset();
        EXPECT_EQ(bound::BoundRunParameters.alpha.load(), alpha);
        for (int n = 0; n < states::stateCount; ++n) EXPECT_EQ(amplitude(n), expected[n]) << "state " << n;
        EXPECT_NEAR(sumOfSquares(), 0.56, 0.005);
    }
}

}  // namespace
}  // namespace mv
