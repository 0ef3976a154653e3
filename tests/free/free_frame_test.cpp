// The physics of the three frame computations, checked on the screen rows they produce.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "free/five_wave_frame.h"
#include "free/sixteen_wave_frame.h"
#include "free/two_wave_frame.h"

namespace mv {
namespace {

// ---- helpers on one row of 301 points

int minOf(const int* row) { return *std::min_element(row, row + states::gridPointCount); }
int maxOf(const int* row) { return *std::max_element(row, row + states::gridPointCount); }
bool isFlat(const int* row) { return minOf(row) == maxOf(row); }
int largestDifference(const int* a, const int* b) {
    int most = 0;
    for (int i = 0; i < states::gridPointCount; ++i) most = std::max(most, std::abs(a[i] - b[i]));
    return most;
}

struct TwoWaveEnergies {
    float e1, e2, v;
};

// A local record, so the process-wide one stays as the program starts with it.
void twoWaveRows(TwoWaveEnergies e, float t, free::TwoWaveRows& rows) {
    free::TwoWaveParametersRecord p;
    p.kineticEnergy1.store(e.e1);
    p.kineticEnergy2.store(e.e2);
    p.potentialEnergy.store(e.v);
    free::computeTwoWaveRows(p, t, rows);
}

// ---- two waves

TEST(TwoWaveFrame, EqualEnergiesGiveCoincidingComponentsAndAFlatDensity) {
    for (float t : {0.0f, 1.3f, 17.0f}) {
        SCOPED_TRACE(t);
        free::TwoWaveRows rows;
        twoWaveRows({1.5f, 1.5f, 0.4f}, t, rows);
        for (int i = 0; i < states::gridPointCount; ++i) {
            ASSERT_EQ(rows[0][i] - free::twoWaveBaseline[0], rows[1][i] - free::twoWaveBaseline[1]) << i;
        }
        // The sum swings 0.707 * 40 = 28 pixels about its baseline (the grid need not hit a crest).
        EXPECT_GE(free::twoWaveBaseline[2] - minOf(rows[2]), 27);
        EXPECT_LE(free::twoWaveBaseline[2] - minOf(rows[2]), 28);
        EXPECT_GE(maxOf(rows[2]) - free::twoWaveBaseline[2], 27);
        EXPECT_LE(maxOf(rows[2]) - free::twoWaveBaseline[2], 28);
        // |Psi|^2 = 1600 everywhere: about 0.03 * 1600 = 48 pixels above the baseline.
        EXPECT_GE(free::twoWaveBaseline[3] - maxOf(rows[3]), 47);
        EXPECT_LE(free::twoWaveBaseline[3] - minOf(rows[3]), 48);
    }
}

TEST(TwoWaveFrame, ComponentsSwingTwentyPixelsAboutTheirBaselines) {
    free::TwoWaveRows rows;
    twoWaveRows({1.0f, 1.8f, 0.0f}, 0.0f, rows);
    // At x = 0 and t = 0 both components are at their crest, 20 pixels above the baseline.
    EXPECT_EQ(rows[0][0], 380);
    EXPECT_EQ(rows[1][0], 330);
    EXPECT_EQ(rows[2][0], 280 - static_cast<int>(0.707f * 40.0f));
    for (int c = 0; c < 2; ++c) {
        EXPECT_GE(minOf(rows[c]), free::twoWaveBaseline[c] - 20);
        EXPECT_LE(maxOf(rows[c]), free::twoWaveBaseline[c] + 20);
    }
}

TEST(TwoWaveFrame, ZeroKineticEnergyIsFlatInXAndOscillatesInTime) {
    free::TwoWaveRows start, later;
    twoWaveRows({0.0f, 1.8f, 1.0f}, 0.0f, start);
    twoWaveRows({0.0f, 1.8f, 1.0f}, 0.5f, later);
    EXPECT_TRUE(isFlat(start[0]));
    EXPECT_TRUE(isFlat(later[0]));
    EXPECT_EQ(start[0][0], 380);
    // cos(1.519 * 0.5) = 0.72: the whole line has moved down to 14 pixels above its baseline.
    EXPECT_EQ(later[0][0], 400 - 14);
    EXPECT_FALSE(isFlat(start[1]));
}

TEST(TwoWaveFrame, ComponentWithZeroTotalEnergyStandsStill) {
    free::TwoWaveRows start, later;
    twoWaveRows({1.0f, 2.0f, -2.0f}, 0.0f, start);
    twoWaveRows({1.0f, 2.0f, -2.0f}, 7.3f, later);
    EXPECT_FALSE(isFlat(start[1]));
    EXPECT_EQ(largestDifference(start[1], later[1]), 0);
    // The other component (E + V = -1) does move.
    EXPECT_GT(largestDifference(start[0], later[0]), 5);
}

TEST(TwoWaveFrame, PotentialEnergyMovesTheCarrierButNotTheEnvelope) {
    int carrierChange = 0;
    int envelopeTravel = 0;
    for (float t : {0.0f, 2.5f, 10.0f, 40.0f}) {
        SCOPED_TRACE(t);
        free::TwoWaveRows without, with;
        twoWaveRows({1.0f, 1.8f, 0.0f}, t, without);
        twoWaveRows({1.0f, 1.8f, 3.0f}, t, with);
        // Only rounding at the truncation edges may differ.
        EXPECT_LE(largestDifference(without[3], with[3]), 1);
        carrierChange = std::max(carrierChange, largestDifference(without[2], with[2]));
        free::TwoWaveRows first;
        twoWaveRows({1.0f, 1.8f, 0.0f}, 0.0f, first);
        envelopeTravel = std::max(envelopeTravel, largestDifference(first[3], without[3]));
    }
    EXPECT_GT(carrierChange, 10);
    EXPECT_GT(envelopeTravel, 10);  // the envelope does move, at the same speed with and without V
}

TEST(TwoWaveFrame, TimeLabelEveryTwentyFramesFromZero) {
    for (int n = 0; n <= free::twoWaveLastFrame; ++n) {
        ASSERT_EQ(free::twoWaveShowsTime(free::twoWaveFrameTime(n)), n % 20 == 0) << "frame " << n;
    }
    EXPECT_FLOAT_EQ(free::twoWaveFrameTime(free::twoWaveLastFrame), 5000.0f);
}

// ---- five waves

void resetFive(free::FiveWaveParametersRecord& p) {
    const float e[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
    const float a[] = {0.35f, 1.0f, 1.38f, 1.0f, 0.35f};
    for (int j = 0; j < free::fiveWaveComponents; ++j) {
        p.kineticEnergy[j].store(e[j]);
        p.amplitude[j].store(a[j]);
    }
}

TEST(FiveWaveFrame, AllComponentsInPhaseAtTheOriginAtTimeZero) {
    free::FiveWaveParametersRecord p;
    resetFive(p);
    free::FiveWaveRows rows;
    free::computeFiveWaveRows(p, 80.0f, 0.0f, rows);
    float sum = 0.0f;
    for (int j = 0; j < free::fiveWaveComponents; ++j) {
        const float crest = 20.0f * p.amplitude[j].load();
        EXPECT_EQ(rows[j][free::originPoint], free::fiveWaveBaseline[j] - static_cast<int>(crest)) << j;
        sum += crest;
    }
    EXPECT_EQ(rows[5][free::originPoint], 260 - static_cast<int>(0.707f * sum));
    EXPECT_NEAR(rows[6][free::originPoint], 160 - 0.01f * sum * sum, 1.0f);
    // Nowhere is the density higher than where all five are in phase.
    EXPECT_EQ(minOf(rows[6]), rows[6][free::originPoint]);
}

TEST(FiveWaveFrame, ZeroAmplitudeIsAFlatLineLeftOutOfTheSum) {
    free::FiveWaveParametersRecord p;
    resetFive(p);
    p.amplitude[2].store(0.0f);
    free::FiveWaveRows rows, other;
    free::computeFiveWaveRows(p, 80.0f, 3.4f, rows);
    EXPECT_TRUE(isFlat(rows[2]));
    EXPECT_EQ(rows[2][0], 480);
    // Whatever its energy, it adds nothing.
    p.kineticEnergy[2].store(4.2f);
    free::computeFiveWaveRows(p, 80.0f, 3.4f, other);
    EXPECT_EQ(largestDifference(rows[5], other[5]), 0);
    EXPECT_EQ(largestDifference(rows[6], other[6]), 0);
}

TEST(FiveWaveFrame, HorizontalScaleStretchesTheAxisAboutTheOrigin) {
    // Point 50 + 2d at 40 pm per pixel is the same place as point 50 + d at 80 pm per pixel.
    free::FiveWaveParametersRecord p;
    resetFive(p);
    free::FiveWaveRows wide, narrow;
    free::computeFiveWaveRows(p, 80.0f, 2.2f, wide);
    free::computeFiveWaveRows(p, 40.0f, 2.2f, narrow);
    for (int d = -25; d <= 125; ++d) {
        for (int c = 0; c < free::fiveWaveCurves; ++c) {
            ASSERT_EQ(narrow[c][free::originPoint + 2 * d], wide[c][free::originPoint + d])
                << "curve " << c << " d " << d;
        }
    }
}

TEST(FiveWaveFrame, PotentialEnergyLeavesTheDensityAlone) {
    free::FiveWaveParametersRecord p;
    resetFive(p);
    free::FiveWaveRows without, with;
    free::computeFiveWaveRows(p, 80.0f, 12.0f, without);
    p.potentialEnergy.store(-1.5f);
    free::computeFiveWaveRows(p, 80.0f, 12.0f, with);
    EXPECT_LE(largestDifference(without[6], with[6]), 1);
    EXPECT_GT(largestDifference(without[5], with[5]), 10);
}

// ---- sixteen waves

// Where the density is highest within half a revival period (about 77 points) of the origin.
int packetPeak(const free::SixteenWaveRows& rows) {
    int best = free::originPoint - 38;
    for (int i = free::originPoint - 38; i <= free::originPoint + 38; ++i) {
        if (rows[1][i] < rows[1][best]) best = i;
    }
    return best;
}
double packetCentre(const free::SixteenWaveRows& rows) {
    double moment = 0.0, weight = 0.0;
    for (int i = free::originPoint - 38; i <= free::originPoint + 38; ++i) {
        const double d = free::sixteenWaveBaseline[1] - rows[1][i];
        moment += d * i;
        weight += d;
    }
    return moment / weight;
}

TEST(SixteenWaveFrame, PacketStartsCentredAtTheOrigin) {
    const free::SixteenWaveParametersRecord p;  // values at program start
    free::SixteenWaveRows rows;
    free::computeSixteenWaveRows(p, 80.0f, 0.0f, rows);
    // All 17 components in phase at x = 0: 20 * 6.35 = 127, |Psi|^2 * 0.01 = 161 pixels.
    EXPECT_EQ(rows[1][free::originPoint], 250 - 161);
    EXPECT_EQ(rows[0][free::originPoint], 400 - static_cast<int>(0.707f * 127.0f));
    EXPECT_EQ(minOf(rows[1]), rows[1][free::originPoint]);
    EXPECT_LT(rows[1][free::originPoint], rows[1][free::originPoint - 1]);
    EXPECT_LT(rows[1][free::originPoint], rows[1][free::originPoint + 1]);
    EXPECT_EQ(packetPeak(rows), free::originPoint);  // screen x 152
}

TEST(SixteenWaveFrame, MeanMomentumMovesThePacketAtTheGroupVelocity) {
    // d(omega)/dk = 2 * 1.5192538 / 0.005123141 pm/fs per unit of momentum: 593 pm/fs, so after
    // 5 fs at 80 pm per pixel the packet has gone 37 pixels, 18.5 points.
    struct Case {
        float meanMomentum;
        int expectedPeak;
    };
    for (const Case c : {Case{1.0f, free::originPoint + 18}, Case{-1.0f, free::originPoint - 18}}) {
        SCOPED_TRACE(c.meanMomentum);
        free::SixteenWaveParametersRecord p;
        p.meanMomentum.store(c.meanMomentum);
        free::SixteenWaveRows rows;
        free::computeSixteenWaveRows(p, 80.0f, 5.0f, rows);
        EXPECT_NEAR(packetPeak(rows), c.expectedPeak, 2);
    }
}

TEST(SixteenWaveFrame, UnevenAmplitudesMakeTheRestingPacketDriftRight) {
    free::SixteenWaveParametersRecord uneven;
    free::SixteenWaveParametersRecord even;
    // Mirror the left neighbours of the centre onto the right: 0.60, 0.55 instead of 0.70, 0.60.
    even.amplitude[9].store(0.60f);
    even.amplitude[10].store(0.55f);
    free::SixteenWaveRows start, later;
    free::computeSixteenWaveRows(uneven, 80.0f, 0.0f, start);
    free::computeSixteenWaveRows(uneven, 80.0f, 20.0f, later);
    EXPECT_GT(packetCentre(later) - packetCentre(start), 0.3);
    free::computeSixteenWaveRows(even, 80.0f, 20.0f, later);
    EXPECT_NEAR(packetCentre(later), free::originPoint, 0.05);
}

TEST(SixteenWaveFrame, CentreComponentAtRestIsAConstant) {
    free::SixteenWaveParametersRecord p;
    for (auto& a : p.amplitude) a.store(0.0f);
    p.amplitude[8].store(0.5f);
    for (float t : {0.0f, 9.7f}) {
        free::SixteenWaveRows rows;
        free::computeSixteenWaveRows(p, 130.0f, t, rows);
        EXPECT_TRUE(isFlat(rows[0]));
        EXPECT_EQ(rows[0][0], 400 - static_cast<int>(0.707f * 10.0f));
        EXPECT_EQ(rows[1][0], 250 - 1);  // 0.01 * 100
    }
}

TEST(SixteenWaveFrame, NegativeAmplitudeTurnsTheComponentHalfATurn) {
    free::SixteenWaveParametersRecord positive, negative;
    for (int j = 0; j < free::sixteenWaveComponents; ++j) {
        positive.amplitude[j].store(j == 12 ? 0.5f : 0.0f);
        negative.amplitude[j].store(j == 12 ? -0.5f : 0.0f);
    }
    free::SixteenWaveRows a, b;
    free::computeSixteenWaveRows(positive, 80.0f, 3.0f, a);
    free::computeSixteenWaveRows(negative, 80.0f, 3.0f, b);
    EXPECT_FALSE(isFlat(a[0]));
    for (int i = 0; i < states::gridPointCount; ++i) {
        ASSERT_EQ(a[0][i] - 400, 400 - b[0][i]) << i;
        ASSERT_EQ(a[1][i], b[1][i]) << i;
    }
}

}  // namespace
}  // namespace mv
