// The unit phases are correctly rounded on every instruction set the processor runs, and so is
// the straightforward yardstick: both against cosl and sinl (64-bit precision, with the full
// argument reduction), over a large sample of angles that includes the hard cases of argument
// reduction, the floats closest to multiples of pi/2.
#include "simd/unit_phases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "simd/unit_phase_kernel.h"

namespace mv {
namespace {

float fromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
std::uint32_t bitsOf(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

std::vector<float> sampleAngles() {
    std::vector<float> angles;
    std::mt19937 rng(17);
    // Every finite float is as likely as any other: all magnitudes up to 3.4e38.
    while (angles.size() < 600000) {
        const float a = fromBits(static_cast<std::uint32_t>(rng()));
        if (std::isfinite(a)) angles.push_back(a);
    }
    // The angles the frames meet: k x - w t of a long run, up to about 2^20 rad.
    std::uniform_real_distribution<float> frameRange(-1048576.0f, 1048576.0f);
    for (int n = 0; n < 600000; ++n) angles.push_back(frameRange(rng));
    std::uniform_real_distribution<float> small(-8.0f, 8.0f);
    for (int n = 0; n < 200000; ++n) angles.push_back(small(rng));
    // The floats nearest to k pi/2 and their neighbours, where the reduced angle is smallest
    // and the reduction must keep the most bits: every k up to 2^17, then k spread up to 2^40.
    const long double halfPi = 1.570796326794896619231321691639751442L;
    const auto nearMultiple = [&](long double k) {
        const float f = static_cast<float>(k * halfPi);
        for (int d = -2; d <= 2; ++d) {
            const float g = fromBits(bitsOf(f) + static_cast<std::uint32_t>(d));
            angles.push_back(g);
            angles.push_back(-g);
        }
    };
    for (int k = 1; k <= 131072; ++k) nearMultiple(k);
    // The floats nearest to odd multiples of pi/4, where the quadrant changes and the reduced
    // angle is largest.
    for (int k = 0; k <= 131072; ++k) nearMultiple(k + 0.5L);
    for (int n = 0; n < 20000; ++n) nearMultiple(std::ldexp(static_cast<long double>(rng() | 1u), 8 + n % 9));
    // Powers of two, the extremes and the smallest angles.
    for (int e = -149; e <= 127; ++e) {
        angles.push_back(std::ldexp(1.0f, e));
        angles.push_back(-std::ldexp(1.0f, e));
    }
    for (float a : {0.0f, -0.0f, 3.4028235e38f, -3.4028235e38f, 1.1754944e-38f}) angles.push_back(a);
    return angles;
}

// The correctly rounded float of a long-double value, or false where the long double itself
// (within a few of its own units of the exact value) lies too close to halfway between two floats.
bool correctlyRounded(long double exact, float& rounded) {
    rounded = static_cast<float>(exact);
    const float other = std::nextafter(rounded, exact > rounded ? INFINITY : -INFINITY);
    const long double halfway = (static_cast<long double>(rounded) + other) / 2;
    return std::fabs(exact - halfway) > 8 * std::fabs(exact) * 0x1p-64L;
}

TEST(UnitPhases, CorrectlyRoundedOnEveryInstructionSetAndInTheYardstick) {
    const std::vector<float> angles = sampleAngles();
    const int count = static_cast<int>(angles.size());
    std::vector<float> expectedCos(count), expectedSin(count);
    std::vector<bool> decidable(count);
    int undecided = 0;
    for (int n = 0; n < count; ++n) {
        const long double a = angles[n];
        decidable[n] = correctlyRounded(cosl(a), expectedCos[n]) && correctlyRounded(sinl(a), expectedSin[n]);
        undecided += !decidable[n];
    }
    // The few angles cosl and sinl cannot decide say nothing either way; there must be few.
    EXPECT_LT(undecided, 10);

    for (int n = 0; n < count; ++n) {
        if (!decidable[n]) continue;
        float c, s;
        simd::unitPhaseReference(angles[n], c, s);
        ASSERT_EQ(bitsOf(c), bitsOf(expectedCos[n])) << "reference cos " << angles[n];
        ASSERT_EQ(bitsOf(s), bitsOf(expectedSin[n])) << "reference sin " << angles[n];
    }
    for (const simd::InstructionSet set : simd::instructionSets) {
        if (!simd::processorRuns(set)) continue;
        SCOPED_TRACE(simd::instructionSetName(set));
        std::vector<float> cosine(count), sine(count);
        simd::unitPhases(set, angles.data(), cosine.data(), sine.data(), count);
        for (int n = 0; n < count; ++n) {
            if (!decidable[n]) continue;
            ASSERT_EQ(bitsOf(cosine[n]), bitsOf(expectedCos[n])) << "cos " << angles[n];
            ASSERT_EQ(bitsOf(sine[n]), bitsOf(expectedSin[n])) << "sin " << angles[n];
        }
    }
}

// The kernel takes its angles a group of vectors at a time, stage by stage (32 angles on every
// instruction set); two groups cover every position in one.
constexpr int groupAngles = 64;

// Lanes the vector path hands over to the C library (beyond its fast range, infinities,
// not-a-numbers) or must get exactly (signed zeros, the fast range's edge), one lane at a time
// and a whole vector of them, among ordinary angles: each gives what it gives alone in the
// yardstick, and a zero keeps its sign in the sine.
TEST(UnitPhases, LanesAtTheEdgesOfTheVectorPath) {
    const float edge = static_cast<float>(simd::unit_phase_kernel::fastRange);
    const float special[] = {0.0f,
                             -0.0f,
                             std::nextafter(edge, 0.0f),
                             edge,
                             std::nextafter(edge, INFINITY),
                             -std::nextafter(edge, 0.0f),
                             -edge,
                             1e30f,
                             INFINITY,
                             -INFINITY,
                             std::numeric_limits<float>::quiet_NaN()};
    for (const simd::InstructionSet set : simd::instructionSets) {
        if (!simd::processorRuns(set)) continue;
        SCOPED_TRACE(simd::instructionSetName(set));
        for (const float a : special) {
            SCOPED_TRACE(a);
            float ref[2];
            simd::unitPhaseReference(a, ref[0], ref[1]);
            if (a == 0.0f) {
                EXPECT_EQ(ref[0], 1.0f);
                EXPECT_EQ(bitsOf(ref[1]), bitsOf(a));
            }
            for (int lane = -1; lane < groupAngles; ++lane) {
                // lane -1: every lane holds the angle.
                float angles[groupAngles], cosine[groupAngles], sine[groupAngles];
                for (int m = 0; m < groupAngles; ++m)
                    angles[m] = lane < 0 || m == lane ? a : 0.75f * static_cast<float>(m) - 5.0f;
                simd::unitPhases(set, angles, cosine, sine, groupAngles);
                for (int m = 0; m < groupAngles; ++m) {
                    float c, s;
                    simd::unitPhaseReference(angles[m], c, s);
                    ASSERT_EQ(bitsOf(cosine[m]), bitsOf(c)) << "lane " << lane << " at " << m;
                    ASSERT_EQ(bitsOf(sine[m]), bitsOf(s)) << "lane " << lane << " at " << m;
                }
            }
        }
    }
}

// Angles whose double cosine or sine (the C library's, or the vector library's on some
// instruction set) lies exactly halfway between two floats, so that rounding the double once more
// picks the even float rather than the nearer one. The expected floats are the exact values
// rounded once (300-bit arithmetic).
TEST(UnitPhases, DoubleResultsExactlyHalfwayStillGiveTheNearestFloat) {
    struct Case {
        float angle, cosine, sine;
    };
    const Case cases[] = {
        {0x1.33333p+13f, -0x1.e01216p-1f, -0x1.63f4bap-2f},  // 9830.4: sine
        {0x1.4555p+51f, 0x1.115d7ep-1f, -0x1.b0ea44p-1f},    // cosine, once in an SSE2 sincos
        {0x1.3170fp+63f, 0x1.fe2976p-1f, 0x1.5ac1eep-4f},    // cosine
        {0x1.2b9622p+67f, 0x1.f0285ep-1f, -0x1.f983c2p-3f},  // cosine
    };
    for (const Case& k : cases) {
        for (const float sign : {1.0f, -1.0f}) {
            const float a = sign * k.angle;
            SCOPED_TRACE(a);
            float c, s;
            simd::unitPhaseReference(a, c, s);
            EXPECT_EQ(bitsOf(c), bitsOf(k.cosine)) << "reference";
            EXPECT_EQ(bitsOf(s), bitsOf(sign * k.sine)) << "reference";
            for (const simd::InstructionSet set : simd::instructionSets) {
                if (!simd::processorRuns(set)) continue;
                // Every lane of every vector of a group, so that each lane's correction is exercised.
                float angles[groupAngles], cosine[groupAngles], sine[groupAngles];
                for (int lane = 0; lane < groupAngles; ++lane) {
                    for (int m = 0; m < groupAngles; ++m) angles[m] = m == lane ? a : 0.5f * static_cast<float>(m % 8);
                    simd::unitPhases(set, angles, cosine, sine, groupAngles);
                    EXPECT_EQ(bitsOf(cosine[lane]), bitsOf(k.cosine))
                        << simd::instructionSetName(set) << " lane " << lane;
                    EXPECT_EQ(bitsOf(sine[lane]), bitsOf(sign * k.sine))
                        << simd::instructionSetName(set) << " lane " << lane;
                    const int other = lane == 0 ? 1 : 0;
                    float oc, os;
                    simd::unitPhaseReference(angles[other], oc, os);
                    EXPECT_EQ(bitsOf(cosine[other]), bitsOf(oc))
                        << simd::instructionSetName(set) << " beside lane " << lane;
                    EXPECT_EQ(bitsOf(sine[other]), bitsOf(os))
                        << simd::instructionSetName(set) << " beside lane " << lane;
                }
            }
        }
    }
}

// The kernel's double results (before they are rounded to floats) lie within half the halfway
// window of the exact values, so that wherever a result lies outside the window its float is the
// exact value's: a polynomial refitted too short, a mistyped coefficient or a window narrowed
// below the kernel's error shows here, where it would change only one float in many thousands.
// The reduced angles cover [-pi/4, pi/4] densely, where each polynomial's error peaks, and the
// quadrants and the large multiples of pi/2 the scenes reach.
TEST(UnitPhases, KernelResultsLieWellInsideTheHalfwayWindow) {
    using namespace simd::unit_phase_kernel;
    using Double = Vectors<2>::Double;
    std::vector<float> angles;
    for (int n = -200000; n <= 200000; ++n)
        if (n != 0) angles.push_back(static_cast<float>(n) * 0x1p-16f);  // 0 < |x| < 3.06
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> frameRange(-400000.0f, 400000.0f);
    for (int n = 0; n < 200000; ++n) angles.push_back(frameRange(rng));
    for (int e = -40; e < 22; ++e) angles.push_back(std::ldexp(1.0f, e));
    if (angles.size() % 2 != 0) angles.push_back(1.0f);
    const auto units = [](double d, long double exact) {
        return static_cast<double>(std::fabs(static_cast<long double>(d) - exact)) /
               std::ldexp(1.0, std::ilogb(d) - 52);
    };
    double worstSine = 0, worstCosine = 0;
    for (std::size_t k = 0; k < angles.size(); k += 2) {
        const Double x = widen<2>(&angles[k]);
        Double r, sinX, cosX;
        Vectors<2>::Bits quadrant;
        reduce<2>(x, r, quadrant);
        const Double z = r * r;
        placeInQuadrant<2>(quadrant, sinOfReduced<2>(r, z), cosOfReduced<2>(z), sinX, cosX);
        for (int m = 0; m < 2; ++m) {
            const long double a = angles[k + m];
            worstSine = std::max(worstSine, units(sinX[m], sinl(a)));
            worstCosine = std::max(worstCosine, units(cosX[m], cosl(a)));
        }
    }
    const double half = static_cast<double>(simd::unit_phase_blocks::halfwayMargin) / 2;
    EXPECT_LT(worstSine, half);
    EXPECT_LT(worstCosine, half);
    // Dense enough to find the fit's peaks, not only its quiet stretches.
    EXPECT_GT(std::max(worstSine, worstCosine), 2.0);
}

// Counts that are not whole vectors, and single angles, give the same floats as whole vectors.
TEST(UnitPhases, ShortAndUnevenCountsGiveTheSameFloats) {
    std::vector<float> angles(37);
    for (int n = 0; n < 37; ++n) angles[n] = 0.37f * static_cast<float>(n * n) - 50.0f;
    for (const simd::InstructionSet set : simd::instructionSets) {
        if (!simd::processorRuns(set)) continue;
        SCOPED_TRACE(simd::instructionSetName(set));
        std::vector<float> wholeCos(40), wholeSin(40);
        std::vector<float> padded(angles);
        padded.resize(40, 1.0f);
        simd::unitPhases(set, padded.data(), wholeCos.data(), wholeSin.data(), 40);
        for (const int count : {1, 3, 7, 9, 37}) {
            std::vector<float> c(count + 1, -7.0f), s(count + 1, -7.0f);
            simd::unitPhases(set, angles.data(), c.data(), s.data(), count);
            for (int n = 0; n < count; ++n) {
                EXPECT_EQ(bitsOf(c[n]), bitsOf(wholeCos[n])) << count << " " << n;
                EXPECT_EQ(bitsOf(s[n]), bitsOf(wholeSin[n])) << count << " " << n;
            }
            EXPECT_EQ(c[count], -7.0f) << "wrote past the end";
            EXPECT_EQ(s[count], -7.0f) << "wrote past the end";
        }
    }
}

}  // namespace
}  // namespace mv
