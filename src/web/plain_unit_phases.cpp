// The browser edition's unit phases and instruction sets: WebAssembly has none of the x86 vector
// paths, so every set is the one plain path. The page is built without WebAssembly's vector
// instructions (a module with them does not load at all in browsers that lack them), so the
// angles go one at a time, first through a quick kernel of its own (a table of the turn's steps
// and short polynomials, good enough to round most results to a float with certainty), and
// where that cannot vouch for a result through the desktop kernel's double arithmetic: exactly
// the operations of unit_phase_kernel.h in the same order (see unitPhase below), with the C
// library's double-precision sine and cosine for the angles that kernel leaves. Every path gives
// the correctly rounded floats, so the page's are those of every desktop path;
// page-unit-phase-check checks every finite float.
#include <cmath>
#include <cstdint>

#include "simd/instruction_set.h"
#include "simd/unit_phase_blocks.h"
#include "simd/unit_phase_kernel.h"
#include "simd/unit_phases.h"
#include "web/phase_turns.h"

namespace mv::simd {

using web::PhaseTurn;
using web::phaseTurns;
using web::phaseTurnSteps;

const char* instructionSetName(InstructionSet set) {
    switch (set) {
    case InstructionSet::avx2: return "avx2";
    case InstructionSet::avx512: return "avx512";
    case InstructionSet::baseline: break;
    }
    return "baseline";
}

bool processorRuns(InstructionSet set) { return set == InstructionSet::baseline; }
InstructionSet bestInstructionSet() { return InstructionSet::baseline; }
InstructionSet frameInstructionSet() { return InstructionSet::baseline; }
InstructionSet forceFrameInstructionSet(InstructionSet) { return InstructionSet::baseline; }

void unitPhaseReference(float angle, float& cosine, float& sine) {
    const double a = angle, c = std::cos(a), s = std::sin(a);
    cosine = static_cast<float>(c);
    sine = static_cast<float>(s);
    if ((unit_phase_blocks::nearHalfway(c) || unit_phase_blocks::nearHalfway(s)) && std::isfinite(angle)) {
        const long double al = angle;
        cosine = static_cast<float>(cosl(al));
        sine = static_cast<float>(sinl(al));
    }
}

namespace {

// The kernel's constants, read from memory: as immediates, the browsers build every one of the
// 14 per angle through an integer register, which cost about a tenth of the kernel's time.
struct Constants {
    double twoOverPi, roundingShift, halfPi1, halfPi2, halfPi3, s0, s1, s2, s3, s4, c0, c1, c2, c3;
};
constexpr Constants kernelConstants{unit_phase_kernel::twoOverPi, unit_phase_kernel::roundingShift,
                                    unit_phase_kernel::halfPi1,   unit_phase_kernel::halfPi2,
                                    unit_phase_kernel::halfPi3,   unit_phase_kernel::s0,
                                    unit_phase_kernel::s1,        unit_phase_kernel::s2,
                                    unit_phase_kernel::s3,        unit_phase_kernel::s4,
                                    unit_phase_kernel::c0,        unit_phase_kernel::c1,
                                    unit_phase_kernel::c2,        unit_phase_kernel::c3};

// unit_phase_blocks::nearHalfway on the low 32 bits, which hold every bit the test looks at
// (the carry out of them never matters): 32-bit operations are the cheaper ones here.
[[gnu::always_inline]] inline bool nearHalfway(double d) {
    const auto low = static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, d));
    return ((low + static_cast<std::uint32_t>(unit_phase_blocks::nearHalfwayShift)) &
            static_cast<std::uint32_t>(unit_phase_blocks::nearHalfwayBits)) == 0;
}

// cos and sin of *angle as the kernel makes them; 1 where the reference must decide instead:
// beyond the kernel's range (or not a number), a result near halfway between two floats, or a
// zero angle (whose sine must keep the angle's sign, which the kernel's sign fix-up gives and
// this path leaves to its caller).
[[gnu::always_inline]] inline unsigned unitPhase(const Constants& k, const float* angle, float* cosine, float* sine) {
    const float a = *angle;
    const double x = a;
    const double shifted = x * k.twoOverPi + k.roundingShift;
    const double n = shifted - k.roundingShift;
    const auto quadrant =
        static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, shifted));  // n mod 4 in bits 0, 1
    const double r = ((x - n * k.halfPi1) - n * k.halfPi2) - n * k.halfPi3;
    const double z = r * r;
    const double sinPoly = k.s0 + z * (k.s1 + z * (k.s2 + z * (k.s3 + z * k.s4)));
    const double cosPoly = k.c0 + z * (k.c1 + z * (k.c2 + z * k.c3));
    const double sinR = r + (r * z) * sinPoly;
    const double cosR = (1.0 - 0.5 * z) + (z * z) * cosPoly;
    // Rounding to a float commutes with the quadrant's swap and signs, which are then 32-bit.
    const auto sinBits = __builtin_bit_cast(std::uint32_t, static_cast<float>(sinR));
    const auto cosBits = __builtin_bit_cast(std::uint32_t, static_cast<float>(cosR));
    const bool odd = quadrant & 1;
    *sine = __builtin_bit_cast(float, (odd ? cosBits : sinBits) ^ (quadrant & 2) << 30);
    *cosine = __builtin_bit_cast(float, (odd ? sinBits : cosBits) ^ ((quadrant + 1) & 2) << 30);
    // |a| - 1 as unsigned: below that of the kernel's limit unless a is 0, too large or not a number.
    const std::uint32_t size = __builtin_bit_cast(std::uint32_t, a) & 0x7fffffffu;
    constexpr std::uint32_t limit = __builtin_bit_cast(std::uint32_t, static_cast<float>(unit_phase_kernel::fastRange));
    return static_cast<unsigned>(size - 1 >= limit - 1) | static_cast<unsigned>(nearHalfway(sinR)) |
           static_cast<unsigned>(nearHalfway(cosR));
}

constexpr int lanes = 8;

// The quick kernel, tried first. A float needs far fewer good bits than the kernel above gives:
// a result within E of the exact value rounds to the exact value's float wherever it lies more
// than E from halfway between two floats. So here the angle is a step of the whole turn
// (phase_turns.h, 256 steps of pi/128) plus a reduced angle r of at most half a step, and
//   n = x 128/pi rounded, r = ((x - n p1) - n p2) - n p3 (pi/128 in three parts, p1 and p2 of
//     25 bits, so that n p1 and n p2 are exact for |n| < 2^28; x and n p1 are multiples of
//     2^-30 wherever n != 0 and |x - n p1| < 0.1, so the first difference is exact too),
//   sin r = r - r^3/6 + r^5/120 (relative error below 2^-50 for |r| <= pi/256),
//   cos r = 1 - r^2/2 + r^4/24 (error below 2^-47.6),
//   cos x = C cos r - S sin r, sin x = S cos r + C sin r with (C, S) the step's unit phase.
// Absolute error: the cosine polynomial's 2^-47.6, and half a unit of 2^-53 for each of the two
// table values, the two products, the sum and the polynomials' last additions: below 2^-47.5.
// A result is at least sin(pi/256) > 2^-6.4 unless its step lies on an axis, where the table's
// 0 and 1 make the products exact and the result is +-sin r itself, within a few units of its
// own last place. So every result lies within 2^11.5 of its double's units of the exact value,
// and a window of quickMargin (2^14) units around halfway leaves more than 2^13 to spare; one
// result in about 16000 lies inside it. A block of eight with any result there (or an angle of
// 0, which needs the sine's sign, or beyond the range, or not a number) goes to the kernel above.
struct QuickConstants {
    double turnsPerRadian, roundingShift, step1, step2, step3, s1, s2, c1, c2;
};
constexpr QuickConstants quickConstants{0x1.45f306dc9c883p+5,  unit_phase_kernel::roundingShift,
                                        0x1.921fb5p-6,         0x1.110b46p-32,
                                        0x1.1a62633145c07p-60, -0x1.5555555555555p-3,
                                        0x1.1111111111111p-7,  -0.5,
                                        0x1.5555555555555p-5};
constexpr std::int64_t quickMargin = 1 << 14;  // a power of two
constexpr auto quickShift = static_cast<std::uint32_t>(quickMargin - (std::int64_t{1} << 28));
constexpr auto quickBits = static_cast<std::uint32_t>(((std::int64_t{1} << 29) - 1) & ~(2 * quickMargin - 1));

// The dropped bits of d, moved so that 0 in the quick window's bits means near halfway.
[[gnu::always_inline]] inline std::uint32_t quickHalfwayBits(double d) {
    return (static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, d)) + quickShift) & quickBits;
}

// cos and sin of *angle by the quick kernel; true where the block must be done again above.
[[gnu::always_inline]] inline bool quickUnitPhase(const QuickConstants& k, const PhaseTurn* turns, const float* angle,
                                                  float* cosine, float* sine) {
    const float a = *angle;
    const double x = a;
    const double shifted = x * k.turnsPerRadian + k.roundingShift;
    const double n = shifted - k.roundingShift;
    const PhaseTurn& turn =
        turns[static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, shifted)) & (phaseTurnSteps - 1)];
    const double r = ((x - n * k.step1) - n * k.step2) - n * k.step3;
    const double z = r * r;
    const double sinR = r + (r * z) * (k.s1 + z * k.s2);
    const double cosR = 1.0 + z * (k.c1 + z * k.c2);
    const double cosX = turn.cosine * cosR - turn.sine * sinR;
    const double sinX = turn.sine * cosR + turn.cosine * sinR;
    *cosine = static_cast<float>(cosX);
    *sine = static_cast<float>(sinX);
    const std::uint32_t size = __builtin_bit_cast(std::uint32_t, a) & 0x7fffffffu;
    constexpr std::uint32_t limit = __builtin_bit_cast(std::uint32_t, static_cast<float>(unit_phase_kernel::fastRange));
    return static_cast<unsigned>(size - 1 >= limit - 1) | static_cast<unsigned>(quickHalfwayBits(cosX) == 0) |
           static_cast<unsigned>(quickHalfwayBits(sinX) == 0);
}

}  // namespace

// Eight angles a block, each by the quick kernel; a block it cannot vouch for again one angle at
// a time by the kernel and, where that cannot either, the reference. Eight: the browsers' code
// generators keep more of the work in flight that way than with fewer or more.
void unitPhases(InstructionSet, const float* angle, float* cosine, float* sine, int count) {
    unit_phase_blocks::inBlocks<lanes>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        // Hidden from the optimiser, so that the constants stay loads from memory.
        const QuickConstants* q = &quickConstants;
        const PhaseTurn* turns = phaseTurns.data();
        asm volatile("" : "+r"(q), "+r"(turns));
        bool again = false;
#pragma clang loop unroll(full)
        for (int m = 0; m < lanes; ++m) again |= quickUnitPhase(*q, turns, a + m, c + m, s + m);
        if (__builtin_expect(!again, 1)) return;
        // Rare: a result near halfway, a zero angle or one beyond the range in the block.
        const Constants* k = &kernelConstants;
        asm volatile("" : "+r"(k));
        for (int m = 0; m < lanes; ++m) {
            // A wave at rest (k = 0, w = 0) has a zero angle at every point; the sine keeps
            // the angle's sign.
            if (a[m] == 0.0f) {
                c[m] = 1.0f;
                s[m] = a[m];
            } else if (unitPhase(*k, a + m, c + m, s + m)) {
                unitPhaseReference(a[m], c[m], s[m]);
            }
        }
    });
}

}  // namespace mv::simd
