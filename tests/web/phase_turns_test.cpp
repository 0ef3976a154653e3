// The page's table of the turn's steps: every value within half a unit of the double's last
// place of the exact cosine and sine of k pi/128 (checked in 64-bit long double), the values on
// the axes exactly 0 and 1, and the symmetries that build the table from its first eighth.
#include <gtest/gtest.h>

#include <cmath>

#include "web/phase_turns.h"

namespace {

using mv::web::phaseTurns;
using mv::web::phaseTurnSteps;

constexpr long double pi = 0xc.90fdaa22168c235p-2L;

// |value - exact| in units of value's last place (a zero value: of the double just above 0).
long double unitsOff(double value, long double exact) {
    const double ulp = value == 0 ? 0x1p-1074 : std::ldexp(1.0, std::ilogb(value) - 52);
    return std::fabs(static_cast<long double>(value) - exact) / ulp;
}

TEST(PhaseTurnsTest, EveryStepIsItsExactUnitPhaseRounded) {
    for (int k = 0; k < phaseTurnSteps; ++k) {
        SCOPED_TRACE(k);
        const auto& turn = phaseTurns[static_cast<unsigned>(k)];
        if (k % 64 == 0) {
            // On an axis: i^(k/64) exactly (a zero of either sign).
            const double cosine[4] = {1, 0, -1, 0}, sine[4] = {0, 1, 0, -1};
            EXPECT_EQ(turn.cosine, cosine[k / 64]);
            EXPECT_EQ(turn.sine, sine[k / 64]);
            continue;
        }
        const long double angle = pi * k / 128;
        // Half a unit, and room for the long double's own error of a few units of 2^-64.
        EXPECT_LE(unitsOff(turn.cosine, cosl(angle)), 0.5L + 0x1p-8L);
        EXPECT_LE(unitsOff(turn.sine, sinl(angle)), 0.5L + 0x1p-8L);
    }
}

TEST(PhaseTurnsTest, QuarterTurnsAndMirrorsHoldExactly) {
    for (int k = 0; k < phaseTurnSteps; ++k) {
        SCOPED_TRACE(k);
        const auto& turn = phaseTurns[static_cast<unsigned>(k)];
        const auto& quarterOn = phaseTurns[static_cast<unsigned>((k + 64) % phaseTurnSteps)];
        EXPECT_EQ(quarterOn.cosine, -turn.sine);  // e^(i(a + pi/2)) = i e^(ia)
        EXPECT_EQ(quarterOn.sine, turn.cosine);
        const auto& mirror = phaseTurns[static_cast<unsigned>((phaseTurnSteps - k) % phaseTurnSteps)];
        EXPECT_EQ(mirror.cosine, turn.cosine);  // e^(-ia) is the conjugate
        EXPECT_EQ(mirror.sine, -turn.sine);
    }
}

}  // namespace
