// Internal to the unit phases: angles in vectors of a given width, the last short vector padded
// with zeros. Each instruction set's kernel is its own source file, built for that set, so that
// nothing of a wider set runs where the processor lacks it.
#pragma once
#include <cstdint>

namespace mv::simd::unit_phase_blocks {

template <int width, typename Block>
inline void inBlocks(const float* angle, float* cosine, float* sine, int count, Block block) {
    int k = 0;
    for (; k + width <= count; k += width) block(angle + k, cosine + k, sine + k);
    if (k == count) return;
    float a[width] = {}, c[width], s[width];
    for (int m = 0; k + m < count; ++m) a[m] = angle[k + m];
    block(a, c, s);
    for (int m = 0; k + m < count; ++m) {
        cosine[k + m] = c[m];
        sine[k + m] = s[m];
    }
}

// Rounding a double result once to a float is a second rounding: where the double lies within a
// few of its units of halfway between two floats (or exactly on it, as the double cosine of
// 9830.4 does), its error decides the float. A double is that close when the 29 bits the float
// drops are within halfwayMargin of 2^28. Both the vector kernel's results (within 894 units, see
// unit_phase_kernel.h) and the C library's (1 unit) are sent to roundNearHalfway there, and
// everywhere else both round to the float of the exact value, so the two agree.
constexpr std::int64_t halfwayMargin = 4096;  // a power of two
// Adding nearHalfwayShift moves the halfway pattern 2^28 of the dropped bits to halfwayMargin:
// a result is near where the sum has none of the bits nearHalfwayBits set (a carry out of the
// dropped bits does not reach them).
constexpr std::int64_t nearHalfwayShift = halfwayMargin - (std::int64_t{1} << 28);
constexpr std::int64_t nearHalfwayBits = ((std::int64_t{1} << 29) - 1) & ~(2 * halfwayMargin - 1);

inline bool nearHalfway(double r) {
    std::uint64_t bits;
    __builtin_memcpy(&bits, &r, sizeof bits);
    return ((bits + static_cast<std::uint64_t>(nearHalfwayShift)) & nearHalfwayBits) == 0;
}

// cosine and sine of a finite angle from 64-bit long double (full argument reduction), rounded
// once: for the rare angles whose double results lie near halfway.
void roundNearHalfway(float angle, float& cosine, float& sine);

void unitPhasesAvx2(const float* angle, float* cosine, float* sine, int count);
void unitPhasesAvx512(const float* angle, float* cosine, float* sine, int count);

}  // namespace mv::simd::unit_phase_blocks
