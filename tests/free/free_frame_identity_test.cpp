// The free-particle frame code gives the very rows of the straightforward computation (one
// correctly rounded unit phase per component and point), on every instruction set the processor
// runs, for many parameter sets over whole scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "free/five_wave_frame.h"
#include "free/sixteen_wave_frame.h"
#include "free/two_wave_frame.h"
#include "reference/frame_reference.h"

namespace mv {
namespace {

// A value of a panel bar: (position - 1) / scale + offset for a position in 1..201, as the
// panels store them; now and then an arbitrary value in the same range.
float barValue(std::mt19937& rng, float scale, float offset) {
    if (rng() % 8 == 0) return offset + static_cast<float>(rng() % 100000) / 100000.0f * (200.0f / scale);
    return static_cast<float>(static_cast<int>(rng() % 201)) / scale + offset;
}

// Frames of a scene: the first ones, then every 97th up to the last, with the time summed in
// single precision frame by frame as the animation sums it.
std::vector<float> sceneTimes(float step, int lastFrame) {
    std::vector<float> times;
    float t = 0.0f;
    for (int n = 0; n <= lastFrame; ++n) {
        if (n < 20 || n % 97 == 0 || n == lastFrame) times.push_back(t);
        t += step;
    }
    return times;
}

std::vector<simd::InstructionSet> runnableSets() {
    std::vector<simd::InstructionSet> sets;
    for (const simd::InstructionSet set : simd::instructionSets)
        if (simd::processorRuns(set)) sets.push_back(set);
    return sets;
}

template <int curves>
void expectSameRows(const int (&actual)[curves][states::gridPointCount],
                    const int (&expected)[curves][states::gridPointCount], const char* what, float t) {
    for (int c = 0; c < curves; ++c)
        for (int i = 0; i < states::gridPointCount; ++i) {
            ASSERT_EQ(actual[c][i], expected[c][i]) << what << " curve " << c << " point " << i << " t " << t;
        }
}

TEST(FreeFrameIdentity, TwoWavesOverWholeRuns) {
    const std::vector<simd::InstructionSet> sets = runnableSets();
    std::mt19937 rng(21);
    struct Energies {
        float e1, e2, v;
    };
    std::vector<Energies> cases = {
        {1.0f, 1.8f, 0.0f}, {0.0f, 0.0f, -2.0f}, {5.0f, 5.0f, 8.0f}, {1.0f, 2.0f, -2.0f}, {0.025f, 4.975f, 3.35f}};
    for (int k = 0; k < 12; ++k) cases.push_back({barValue(rng, 40, 0), barValue(rng, 40, 0), barValue(rng, 20, -2)});
    free::TwoWaveRows actual, expected;
    for (const Energies& e : cases) {
        free::TwoWaveParametersRecord p;
        p.kineticEnergy1.store(e.e1);
        p.kineticEnergy2.store(e.e2);
        p.potentialEnergy.store(e.v);
        for (int n = 0; n <= free::twoWaveLastFrame; n += n < 40 ? 1 : 373) {
            const float t = free::twoWaveFrameTime(n);
            reference::computeTwoWaveRows(p, t, expected);
            for (const simd::InstructionSet set : sets) {
                free::computeTwoWaveRows(set, p, t, actual);
                expectSameRows(actual, expected, simd::instructionSetName(set), t);
            }
        }
    }
}

TEST(FreeFrameIdentity, FiveWavesOverWholeScenes) {
    const std::vector<simd::InstructionSet> sets = runnableSets();
    std::mt19937 rng(22);
    free::FiveWaveRows actual, expected;
    for (int k = 0; k < 14; ++k) {
        free::FiveWaveParametersRecord p;  // k = 0: the values the program starts with
        float scale = 80.0f, step = 0.2f;
        if (k > 0) {
            for (int j = 0; j < free::fiveWaveComponents; ++j) {
                p.kineticEnergy[j].store(barValue(rng, 40, 0));
                p.amplitude[j].store(barValue(rng, 100, 0));
            }
            if (k == 1) p.amplitude[2].store(0.0f);
            p.potentialEnergy.store(barValue(rng, 20, -2));
            scale = static_cast<float>(10 + rng() % 191);
            step = static_cast<float>(1 + rng() % 100) / 100.0f;
        }
        for (float t : sceneTimes(step, free::sceneLastFrame)) {
            reference::computeFiveWaveRows(p, scale, t, expected);
            for (const simd::InstructionSet set : sets) {
                free::computeFiveWaveRows(set, p, scale, t, actual);
                expectSameRows(actual, expected, simd::instructionSetName(set), t);
            }
        }
    }
}

TEST(FreeFrameIdentity, SixteenWavesOverWholeScenes) {
    const std::vector<simd::InstructionSet> sets = runnableSets();
    std::mt19937 rng(23);
    free::SixteenWaveRows actual, expected;
    for (int k = 0; k < 10; ++k) {
        free::SixteenWaveParametersRecord p;  // k = 0: the values the program starts with
        float scale = 80.0f, step = 0.2f;
        if (k > 0) {
            for (auto& a : p.amplitude) a.store(barValue(rng, 100, -1));
            p.meanMomentum.store(k == 1 ? 0.0f : barValue(rng, 50, -2));
            scale = static_cast<float>(10 + rng() % 191);
            step = static_cast<float>(1 + rng() % 100) / 100.0f;
        }
        for (float t : sceneTimes(step, free::sceneLastFrame)) {
            reference::computeSixteenWaveRows(p, scale, t, expected);
            for (const simd::InstructionSet set : sets) {
                free::computeSixteenWaveRows(set, p, scale, t, actual);
                expectSameRows(actual, expected, simd::instructionSetName(set), t);
            }
        }
    }
}

}  // namespace
}  // namespace mv
