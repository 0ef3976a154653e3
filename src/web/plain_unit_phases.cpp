// The browser edition's unit phases and instruction sets: WebAssembly has none of the x86 vector
// paths, so every set is the one plain path. The page is built without WebAssembly's vector
// instructions (a module with them does not load at all in browsers that lack them), so the
// kernel's double arithmetic runs here one angle at a time: exactly the operations of
// unit_phase_kernel.h in the same order, hence the same doubles and the same floats as every
// desktop path, with the C library's double-precision sine and cosine for the angles the kernel
// leaves. What differs is only the work around the arithmetic, shaped for the browsers' code
// generators (see unitPhase below).
#include <cmath>
#include <cstdint>

#include "simd/instruction_set.h"
#include "simd/unit_phase_blocks.h"
#include "simd/unit_phase_kernel.h"
#include "simd/unit_phases.h"

namespace mv::simd {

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
// 17 per angle through an integer register, which cost about a tenth of the kernel's time.
struct Constants {
    double twoOverPi, roundingShift, halfPi1, halfPi2, halfPi3, s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
};
constexpr Constants kernelConstants{
    unit_phase_kernel::twoOverPi, unit_phase_kernel::roundingShift, unit_phase_kernel::halfPi1,
    unit_phase_kernel::halfPi2,   unit_phase_kernel::halfPi3,      unit_phase_kernel::s0,
    unit_phase_kernel::s1,        unit_phase_kernel::s2,           unit_phase_kernel::s3,
    unit_phase_kernel::s4,        unit_phase_kernel::s5,           unit_phase_kernel::c0,
    unit_phase_kernel::c1,        unit_phase_kernel::c2,           unit_phase_kernel::c3,
    unit_phase_kernel::c4,        unit_phase_kernel::c5};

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
// this path leaves to the reference: a scene's angle is almost never exactly 0).
[[gnu::always_inline]] inline unsigned unitPhase(const Constants& k, const float* angle, float* cosine, float* sine) {
    const float a = *angle;
    const double x = a;
    const double shifted = x * k.twoOverPi + k.roundingShift;
    const double n = shifted - k.roundingShift;
    const auto quadrant = static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, shifted));  // n mod 4 in bits 0, 1
    const double r = ((x - n * k.halfPi1) - n * k.halfPi2) - n * k.halfPi3;
    const double z = r * r;
    const double sinPoly = k.s0 + z * (k.s1 + z * (k.s2 + z * (k.s3 + z * (k.s4 + z * k.s5))));
    const double cosPoly = k.c0 + z * (k.c1 + z * (k.c2 + z * (k.c3 + z * (k.c4 + z * k.c5))));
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

}  // namespace

// Eight angles a block: the browsers' code generators keep more of the work in flight that way
// than with fewer or more.
void unitPhases(InstructionSet, const float* angle, float* cosine, float* sine, int count) {
    unit_phase_blocks::inBlocks<lanes>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
        // Hidden from the optimiser, so that the constants stay loads from memory.
        const Constants* k = &kernelConstants;
        asm volatile("" : "+r"(k));
        unsigned redo = 0;
#pragma clang loop unroll(full)
        for (int m = 0; m < lanes; ++m) redo |= unitPhase(*k, a + m, c + m, s + m) << m;
        if (__builtin_expect(redo != 0, 0)) {
            for (int m = 0; m < lanes; ++m) {
                if (!(redo >> m & 1)) continue;
                // A wave at rest (k = 0, w = 0) has a zero angle at every point: its unit phase
                // needs no library call. The sine keeps the angle's sign.
                if (a[m] == 0.0f) {
                    c[m] = 1.0f;
                    s[m] = a[m];
                } else {
                    unitPhaseReference(a[m], c[m], s[m]);
                }
            }
        }
    });
}

}  // namespace mv::simd
