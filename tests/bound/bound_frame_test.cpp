// The frame computation of the bound-state animation on small fixture bases with closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "bound/bound_frame.h"
#include "bound/round_half_away.h"

namespace mv {
namespace {

// Fills an eigenfunction basis, amplitudes and phase rates by hand, runs the frame computation on
// them and compares the integer rows with closed forms. A row is the baseline minus the rounded
// product of scale and value: with these scales Re psi = 0.5 gives row 180 - 80 = 100, and |psi|^2
// = 0.05 gives row 130 - 80 = 50. The types of the rates and of the time select double or single
// precision, and the last test holds one against the other.
constexpr bound::BoundWaveScales scales{180, 130, 160.0f, 1600.0f};

// The basis is static and so shared by the tests. SetUp must clear it along with the inputs, or
// the eigenfunctions of one test would leak into the next.
class BoundFrame : public ::testing::Test {
protected:
    void SetUp() override {
        basis = states::EigenBasisRecord{};
        for (float& a : amplitude) a = 0.0f;
        for (double& w : rate) w = 0.0;
        for (float& w : rateSingle) w = 0.0f;
    }
    static states::EigenBasisRecord basis;
    float amplitude[states::stateCount];
    double rate[states::stateCount];
    float rateSingle[states::stateCount];
    bound::BoundWaveRows rows;
};
states::EigenBasisRecord BoundFrame::basis;

// Rates, time and eigenfunctions are all non-zero here, so only the zero amplitudes can put the
// curves on their baselines.
TEST_F(BoundFrame, AllAmplitudesZeroLeaveBothCurvesOnTheirBaselines) {
    for (int n = 0; n < states::stateCount; ++n) {
        rate[n] = 0.3 * (n + 1);
        for (int i = 0; i < states::gridPointCount; ++i)
            basis.eigenfunction[n][i] = 0.05f * std::sin(0.01f * static_cast<float>(n + 1) * static_cast<float>(i));
    }
    bound::computeBoundWaveRows(amplitude, basis, rate, 12.5, scales, rows);
    for (int i = 0; i < states::gridPointCount; ++i) {
        ASSERT_EQ(rows.realPart[i], 180) << i;
        ASSERT_EQ(rows.density[i], 130) << i;
    }
}

TEST_F(BoundFrame, TwoStatesBeatAtTheDifferenceOfTheirPhaseRates) {
    // psi = a phi0 e^(-i w0 t) + b phi1 e^(-i w1 t):
    //   Re psi  = a phi0 cos(w0 t) + b phi1 cos(w1 t)
    //   |psi|^2 = (a phi0)^2 + (b phi1)^2 + 2 a b phi0 phi1 cos((w1 - w0) t)
    const double a = 0.6, b = 0.4;
    amplitude[0] = 0.6f;
    amplitude[1] = 0.4f;
    rate[0] = 0.15;
    rate[1] = 0.6;
    // States beyond the two have no amplitude and must not contribute, whatever they hold.
    for (int i = 0; i < states::gridPointCount; ++i) {
        basis.eigenfunction[0][i] = 0.08f * std::sin(3.14159f * static_cast<float>(i + 1) / 302);
        basis.eigenfunction[1][i] = 0.08f * std::sin(2 * 3.14159f * static_cast<float>(i + 1) / 302);
        for (int n = 2; n < states::stateCount; ++n) basis.eigenfunction[n][i] = 0.3f;
    }
    for (double t : {0.0, 1.7, 7.3, 40.0}) {
        SCOPED_TRACE(t);
        bound::computeBoundWaveRows(amplitude, basis, rate, t, scales, rows);
        int exact = 0;
        for (int i = 0; i < states::gridPointCount; i += 10) {
            const double p0 = basis.eigenfunction[0][i], p1 = basis.eigenfunction[1][i];
            const double re = a * p0 * std::cos(0.15 * t) + b * p1 * std::cos(0.6 * t);
            const double density = a * a * p0 * p0 + b * b * p1 * p1 + 2 * a * b * p0 * p1 * std::cos(0.45 * t);
            const double realRow = 180 - 160 * re, densityRow = 130 - 1600 * density;
            // Rounding to a whole row moves a value by at most 0.5. The extra 1e-4 leaves room for
            // single precision inputs such as 0.6f, which differ slightly from the double
            // reference.
            EXPECT_LE(std::fabs(rows.realPart[i] - realRow), 0.5 + 1e-4) << i;
            EXPECT_LE(std::fabs(rows.density[i] - densityRow), 0.5 + 1e-4) << i;
            // Counts the rows that match the rounded reference exactly. A few may miss by one
            // where the exact value lies close to a half.
            exact += rows.realPart[i] == static_cast<int>(std::lround(realRow));
        }
        EXPECT_GE(exact, 29);
    }
}

TEST_F(BoundFrame, HalvesRoundAwayFromZeroAndRowsAreNotClamped) {
    amplitude[0] = 1.0f;
    // At t = 0 psi is phi0: 160 * 1/64 = 2.5 exactly, 10240 * (1/64)^2 = 2.5 exactly.
    basis.eigenfunction[0][0] = 1.0f / 64;
    basis.eigenfunction[0][1] = -1.0f / 64;
    basis.eigenfunction[0][2] = 6.0f;  // far outside the frame
    basis.eigenfunction[0][3] = -6.0f;
    const bound::BoundWaveScales exactHalves{180, 130, 160.0f, 10240.0f};
    bound::computeBoundWaveRows(amplitude, basis, rate, 0.0, exactHalves, rows);
    // The scaled product is rounded before it is subtracted: 2.5 becomes 3 and the row is 180 - 3
    // = 177. Rounding the difference 177.5 instead would give 178. For -2.5 the result is 180 + 3
    // = 183.
    EXPECT_EQ(rows.realPart[0], 177);
    EXPECT_EQ(rows.realPart[1], 183);
    EXPECT_EQ(rows.density[0], 127);
    EXPECT_EQ(rows.density[1], 127);
    EXPECT_EQ(rows.realPart[2], 180 - 960);
    EXPECT_EQ(rows.realPart[3], 180 + 960);
    EXPECT_EQ(rows.density[2], 130 - 10240 * 36);

    EXPECT_EQ(bound::roundHalfAway(1.5), 2);
    EXPECT_EQ(bound::roundHalfAway(-1.5), -2);
    // Adding 0.5 in single precision and truncating would give 1 here, because the sum rounds up
    // to 1.0. The result must be 0.
    EXPECT_EQ(bound::roundHalfAway(0.49999998), 0);
    // The product is rounded to single precision first: 2.4999999999 becomes 2.5.
    EXPECT_EQ(bound::roundHalfAway(2.4999999999), 3);
}

TEST_F(BoundFrame, SinglePrecisionTimeAgreesWithDoubleOverACycle) {
    for (int n = 0; n < states::stateCount; ++n) {
        amplitude[n] = 0.2f;
        rate[n] = 1.5192538499832153 * 0.198 * (n + 0.5);
        rateSingle[n] = static_cast<float>(rate[n]);
        for (int i = 0; i < states::gridPointCount; ++i)
            basis.eigenfunction[n][i] =
                0.1f * std::cos(0.02f * static_cast<float>(n + 1) * static_cast<float>(i - 150));
    }
    bound::BoundWaveRows single;
    int differing = 0;
    for (float t : {0.0f, 0.55f, 3.0f, 20.0f}) {
        bound::computeBoundWaveRows(amplitude, basis, rate, static_cast<double>(t), scales, rows);
        bound::computeBoundWaveRows(amplitude, basis, rateSingle, t, scales, single);
        for (int i = 0; i < states::gridPointCount; ++i) {
            EXPECT_LE(std::abs(rows.realPart[i] - single.realPart[i]), 1) << t << " " << i;
            EXPECT_LE(std::abs(rows.density[i] - single.density[i]), 1) << t << " " << i;
            differing += rows.realPart[i] != single.realPart[i];
        }
    }
    EXPECT_LT(differing, 40);
    // At t = 0 every phase factor is 1: psi at the centre is 17 * 0.2 * 0.1 = 0.34.
    bound::computeBoundWaveRows(amplitude, basis, rateSingle, 0.0f, scales, single);
    // 160 * 0.34 = 54.4 rounds to 54, and 1600 * 0.34^2 = 184.96 rounds to 185, which puts the
    // density row at -55, above the picture.
    EXPECT_EQ(single.realPart[150], 180 - 54);
    EXPECT_EQ(single.density[150], 130 - 185);
}

}  // namespace
}  // namespace mv
