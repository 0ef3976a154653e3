// The bound-state frame code gives the very rows of the straightforward computation (17 complex
// exponentials at every grid point), on every instruction set the processor runs, for the six
// Demonstrations' own states, many amplitude sets and the times of whole cycles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "bound/alpha_presets.h"
#include "bound/bound_frame.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "reference/frame_reference.h"
#include "states/eigen_basis.h"
#include "states/units.h"

namespace mv {
namespace {

void expectSameRows(const bound::BoundWaveRows& actual, const bound::BoundWaveRows& expected, double t,
                    simd::InstructionSet set) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        ASSERT_EQ(actual.realPart[i], expected.realPart[i])
            << simd::instructionSetName(set) << ": real part, point " << i << " t " << t;
        ASSERT_EQ(actual.density[i], expected.density[i])
            << simd::instructionSetName(set) << ": density, point " << i << " t " << t;
    }
}

// The frame code on every instruction set the processor runs against the reference rows.
template <typename Real>
void expectReferenceRows(const float (&amplitude)[states::stateCount], const states::EigenBasisRecord& basis,
                         const Real (&rate)[states::stateCount], Real t, const bound::BoundWaveScales& scales) {
    bound::BoundWaveRows actual, expected;
    reference::computeBoundWaveRows(amplitude, basis, rate, t, scales, expected);
    for (const simd::InstructionSet set : simd::instructionSets) {
        if (!simd::processorRuns(set)) continue;
        bound::computeBoundWaveRows(set, amplitude, basis, rate, t, scales, actual);
        expectSameRows(actual, expected, static_cast<double>(t), set);
    }
}

// Amplitude sets as the panel makes them: presets of several alphas, single states, random bars.
std::vector<std::vector<float>> amplitudeSets(std::mt19937& rng) {
    std::vector<std::vector<float>> sets;
    const auto snapshot = [] {
        std::vector<float> a(states::stateCount);
        for (int n = 0; n < states::stateCount; ++n)
            a[n] = bound::loadParameter(bound::BoundRunParameters.amplitude[n]);
        return a;
    };
    for (float alpha : {0.0f, 1.2f, 2.6f, 4.0f}) {
        bound::storeParameter(bound::BoundRunParameters.alpha, alpha);
        bound::applyCoherentPreset();
        sets.push_back(snapshot());
    }
    bound::applyEvenStatePreset();
    sets.push_back(snapshot());
    std::vector<float> single(states::stateCount, 0.0f);
    single[16] = 1.0f;
    sets.push_back(single);
    for (int k = 0; k < 2; ++k) {
        std::vector<float> a(states::stateCount);
        for (float& v : a) v = static_cast<float>(rng() % 101) / 100.0f;
        sets.push_back(a);
    }
    return sets;
}

template <typename Real>
void checkVariant(const bound::BoundVariant& variant, std::mt19937& rng) {
    variant.grid->pixelsPerStep = bound::boundPixelsPerStep;
    variant.grid->pmPerPixel = variant.pmPerPixel;
    variant.setUp();
    Real rate[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) {
        rate[n] = static_cast<Real>(states::units::energyToAngularFrequency) *
                  static_cast<Real>(states::EigenBasis.energy[n]);
    }
    const bound::BoundWaveScales scales{bound::realPartBaselineY, bound::densityBaselineY, variant.realPartScale,
                                        variant.densityScale};
    // Scales 2^20 times larger make the rows show the last bit of psi and of |psi|.
    const bound::BoundWaveScales magnified{bound::realPartBaselineY, bound::densityBaselineY,
                                           variant.realPartScale * 1048576.0f, variant.densityScale * 1048576.0f};
    for (const std::vector<float>& set : amplitudeSets(rng)) {
        float amplitude[states::stateCount];
        for (int n = 0; n < states::stateCount; ++n) amplitude[n] = set[n];
        // A cycle with a time step of the panel's range (0.005 to 0.5 fs), summed frame by frame.
        const Real step = static_cast<Real>(static_cast<float>(1 + rng() % 100) * 0.005f);
        Real t = 0;
        for (int frame = 0; frame <= variant.lastFrameIndex; ++frame, t += step) {
            if (frame >= 10 && frame % 601 != 0 && frame != variant.lastFrameIndex) continue;
            for (const bound::BoundWaveScales& s : {scales, magnified}) {
                expectReferenceRows(amplitude, states::EigenBasis, rate, t, s);
            }
        }
    }
}

TEST(BoundFrameIdentity, EveryDemonstrationOverWholeCycles) {
    std::mt19937 rng(31);
    const bound::BoundVariant* variants[] = {&bound::harmonicVariant,  &bound::morseVariant,
                                             &bound::morse2Variant,    &bound::boxVariant,
                                             &bound::doubleBoxVariant, &bound::thinWallBoxVariant};
    for (const bound::BoundVariant* variant : variants) {
        SCOPED_TRACE(variant->lastFrameIndex);
        if (variant->singlePrecisionTime) {
            checkVariant<float>(*variant, rng);
        } else {
            checkVariant<double>(*variant, rng);
        }
    }
}

// Values far outside what the Demonstrations produce take the frame code's exact path: rows far
// beyond any int range, infinities and not-a-numbers come out as the reference gives them.
TEST(BoundFrameIdentity, ExtremeValuesGiveTheReferenceRowsToo) {
    static states::EigenBasisRecord basis;
    const float huge = 1.0e6f, inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float amplitude[states::stateCount] = {};
    double rate[states::stateCount] = {};
    float rateSingle[states::stateCount] = {};
    for (int n = 0; n < states::stateCount; ++n) {
        amplitude[n] = 1.0f;
        rate[n] = 0.3 * n;
        rateSingle[n] = 0.3f * static_cast<float>(n);
        for (int i = 0; i < states::gridPointCount; ++i) basis.eigenfunction[n][i] = 0.01f * static_cast<float>(i % 7);
    }
    const bound::BoundWaveScales scales{180, 130, 160.0f, 1600.0f};
    for (float special : {huge, -huge, inf, nan, 3.0e4f}) {
        SCOPED_TRACE(special);
        basis.eigenfunction[3][100] = special;
        for (double t : {0.0, 2.5}) {
            expectReferenceRows(amplitude, basis, rate, t, scales);
            expectReferenceRows(amplitude, basis, rateSingle, static_cast<float>(t), scales);
        }
    }
}

}  // namespace
}  // namespace mv
