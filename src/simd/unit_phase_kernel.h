// Internal to the unit phases: the vector kernel, written once for any number of lanes in the
// compiler's generic vectors and built per instruction set (x86-64, AVX2, AVX-512; the browser
// edition runs the same double operations one angle at a time, web/plain_unit_phases.cpp).
//
// For a float angle x with |x| < fastRange, in double precision:
//   n = x 2/pi rounded to an integer, |n| < 2^22, and the reduced angle
//     r = ((x - n c1) - n c2) - n c3, with pi/2 split into three parts (Cody and Waite): c1 and
//     c2 of 31 bits each, so that n c1 and n c2 are exact, and c3 rounded to a double. x is a
//     multiple of 2^-30 (|x| >= 2^-7 wherever n != 0) as is n c1, and |x - n c1| < 1, so the
//     first difference is exact; the other two round once each; n c3's rounding and the part of
//     pi/2 beyond c3 add below 2^-95. The smallest |r| of any such float is 2^-27.8 (at
//     x = 0x1.f9cbe2p+7, found by trying every one), so r is within about one unit of its last
//     place of x - n pi/2. Where the processor fuses multiply-adds (AVX2 with FMA, AVX-512) two
//     fused steps do it: r = (x - n h1) - n h2, h1 the double nearest pi/2 and h2 the double
//     nearest the rest. Each step rounds once the exact x - n h1 (however much cancels) and then
//     the exact difference, and n times what is left of pi/2 beyond h2 is below 2^-86: r is again
//     within about one unit of its last place, with one operation fewer.
//   sin r = r + r^3 S(r^2) and cos r = 1 - r^2/2 + r^4 C(r^2) on |r| <= pi/4, z = r^2: S of
//     degree 4 fitted to the relative error (below 2^-47.5 with the coefficients as doubles, 45
//     units of the result's last place at most), C of degree 3 fitted to the absolute error (the
//     cosine lies in [0.707, 1], where a unit is 2^-53 throughout: below 2^-43.2, 891 units).
//     A float needs only its rounding to be certain, and the window below is as wide as the
//     error, so the degrees are the lowest whose window stays cheap: one result in 65,536 goes
//     to the yardstick. A degree lower still multiplies a polynomial's error by some 2^10, and
//     a window that wide would send about one in a thousand.
//   Rounding: the sine is r plus a tail below a tenth of r, so its error is the fit's, r's (one
//     unit of r, up to two of the sine where it falls below a power of two that r is above),
//     half a unit for the last addition and a few tenths for the tail: within 48 units of the
//     double result's last place. The cosine's: the fit's 891, half a unit each for 1 - r^2/2
//     and for the last addition, about 0.3 for r^2 and 1.1 for r's error: within 894. With or
//     without fused multiply-adds. (Measured over every float 2^-40 <= |x| < 2^22 against
//     64-bit sinl and cosl: at most 893.0 units, on the x86-64 and the fused paths alike.)
//   The quadrant (n mod 4) swaps the two and sets their signs, exactly.
// So every double result lies within 894 of its units of the exact value, well inside the window
// of halfwayMargin (4096) units around halfway between two floats: wherever the result lies
// outside it, the exact value lies more than 3,200 units from halfway, and rounding the double
// once gives the float nearest the exact value. Lanes inside the window, and angles beyond
// fastRange (never met in a scene, whose angles stay below 4e5), not-a-numbers and infinities,
// go through unitPhaseReference, the C library's double sine and cosine with the same test.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "simd/unit_phase_blocks.h"
#include "simd/unit_phases.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace mv::simd::unit_phase_kernel {

inline constexpr double fastRange = 0x1p22;  // |n| <= 2670177 < 2^22 below it
inline constexpr double twoOverPi = 0x1.45f306dc9c883p-1;
// Adding 1.5 2^52 rounds a double below 2^51 to an integer, which stands in the low bits.
inline constexpr double roundingShift = 0x1.8p52;
inline constexpr double halfPi1 = 0x1.921fb544p+0;   // 31 bits
inline constexpr double halfPi2 = 0x1.0b4611a4p-34;  // 31 bits
inline constexpr double halfPi3 = 0x1.13198a2e03707p-65;
// With fused multiply-adds pi/2 in two doubles: the first the double nearest it, the second the
// double nearest the rest.
inline constexpr double halfPiHigh = 0x1.921fb54442d18p+0;
inline constexpr double halfPiLow = 0x1.1a62633145c07p-54;
// sin r = r + r^3 (s0 + s1 z + ... + s4 z^4), z = r^2
inline constexpr double s0 = -0x1.5555555552239p-3, s1 = 0x1.1111110c87333p-7, s2 = -0x1.a019f93968b39p-13,
                        s3 = 0x1.71d76d166e24cp-19, s4 = -0x1.a961a17c2f53ep-26;
// cos r = 1 - z/2 + z^2 (c0 + c1 z + c2 z^2 + c3 z^3)
inline constexpr double c0 = 0x1.5555554f4ee78p-5, c1 = -0x1.6c16b8997d16bp-10, c2 = 0x1.a011209e5874dp-16,
                        c3 = -0x1.242aeeef8989bp-22;

template <int lanes>
struct Vectors {
    typedef double Double __attribute__((vector_size(8 * lanes)));
    typedef std::uint64_t Bits __attribute__((vector_size(8 * lanes)));
};

template <typename To, typename From>
[[gnu::always_inline]] inline To as(From v) {
    static_assert(sizeof(To) == sizeof(From));
    To t;
    std::memcpy(&t, &v, sizeof t);
    return t;
}

// The double-precision vector of the floats at p.
template <int lanes>
[[gnu::always_inline]] inline typename Vectors<lanes>::Double widen(const float* p) {
    using Double = typename Vectors<lanes>::Double;
#if defined(__AVX512F__)
    if constexpr (lanes == 8) return as<Double>(_mm512_cvtps_pd(_mm256_loadu_ps(p)));
#endif
#if defined(__AVX__)
    if constexpr (lanes == 4) return as<Double>(_mm256_cvtps_pd(_mm_loadu_ps(p)));
#endif
#if defined(__SSE2__)
    if constexpr (lanes == 2)
        return as<Double>(_mm_cvtps_pd(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(p)))));
#endif
    if constexpr (lanes > 2) {
        const typename Vectors<lanes / 2>::Double low = widen<lanes / 2>(p), high = widen<lanes / 2>(p + lanes / 2);
        Double d;
        std::memcpy(&d, &low, sizeof low);
        std::memcpy(reinterpret_cast<char*>(&d) + sizeof low, &high, sizeof high);
        return d;
    } else {
        Double d;
        for (int k = 0; k < lanes; ++k) d[k] = p[k];
        return d;
    }
}

// d rounded to floats, stored at p.
template <int lanes>
[[gnu::always_inline]] inline void narrow(typename Vectors<lanes>::Double d, float* p) {
#if defined(__AVX512F__)
    if constexpr (lanes == 8) return _mm256_storeu_ps(p, _mm512_cvtpd_ps(as<__m512d>(d)));
#endif
#if defined(__AVX__)
    if constexpr (lanes == 4) return _mm_storeu_ps(p, _mm256_cvtpd_ps(as<__m256d>(d)));
#endif
#if defined(__SSE2__)
    if constexpr (lanes == 2)
        return _mm_store_sd(reinterpret_cast<double*>(p), _mm_castps_pd(_mm_cvtpd_ps(as<__m128d>(d))));
#endif
    if constexpr (lanes > 2) {
        typename Vectors<lanes / 2>::Double low, high;
        std::memcpy(&low, &d, sizeof low);
        std::memcpy(&high, reinterpret_cast<const char*>(&d) + sizeof low, sizeof high);
        narrow<lanes / 2>(low, p);
        narrow<lanes / 2>(high, p + lanes / 2);
    } else {
        for (int k = 0; k < lanes; ++k) p[k] = static_cast<float>(d[k]);
    }
}

// Bit k set where lane k of m is not 0 (m: every lane all bits set or 0).
template <int lanes>
[[gnu::always_inline]] inline unsigned laneBits(typename Vectors<lanes>::Bits m) {
#if defined(__AVX512F__)
    if constexpr (lanes == 8) return _mm512_test_epi64_mask(as<__m512i>(m), as<__m512i>(m));
#endif
#if defined(__AVX__)
    if constexpr (lanes == 4) return static_cast<unsigned>(_mm256_movemask_pd(as<__m256d>(m)));
#endif
#if defined(__SSE2__)
    if constexpr (lanes == 2) return static_cast<unsigned>(_mm_movemask_pd(as<__m128d>(m)));
#endif
    if constexpr (lanes > 2) {
        // The two halves of a vector wider than the processor's.
        typename Vectors<lanes / 2>::Bits low, high;
        std::memcpy(&low, &m, sizeof low);
        std::memcpy(&high, reinterpret_cast<const char*>(&m) + sizeof low, sizeof high);
        return laneBits<lanes / 2>(low) | laneBits<lanes / 2>(high) << (lanes / 2);
    } else {
        unsigned bits = 0;
        for (int k = 0; k < lanes; ++k) bits |= static_cast<unsigned>(m[k] & 1) << k;
        return bits;
    }
}

// Bit k set for the lanes to be done again: beyond the fast range or not a number (which
// compares false), or a result within halfwayMargin units of halfway between two floats. Where
// every angle of the call is known to lie in the fast range (inRange), only the second test.
template <int lanes, bool inRange>
[[gnu::always_inline]] inline unsigned lanesToRedo(typename Vectors<lanes>::Double x,
                                                   typename Vectors<lanes>::Double sinX,
                                                   typename Vectors<lanes>::Double cosX) {
    using Double = typename Vectors<lanes>::Double;
    using Bits = typename Vectors<lanes>::Bits;
    using namespace unit_phase_blocks;
    constexpr std::uint64_t magnitude = ~(std::uint64_t{1} << 63);
    const Double size = as<Double>(as<Bits>(x) & magnitude);
    const Bits sinSum = as<Bits>(sinX) + static_cast<std::uint64_t>(nearHalfwayShift);
    const Bits cosSum = as<Bits>(cosX) + static_cast<std::uint64_t>(nearHalfwayShift);
#if defined(__AVX512F__)
    // In mask registers: a test and an or each.
    if constexpr (lanes == 8) {
        const __m512i near = _mm512_set1_epi64(nearHalfwayBits);
        const unsigned halfway =
            _mm512_testn_epi64_mask(as<__m512i>(sinSum), near) | _mm512_testn_epi64_mask(as<__m512i>(cosSum), near);
        if constexpr (inRange) return halfway;
        return (~_mm512_cmp_pd_mask(as<__m512d>(size), _mm512_set1_pd(fastRange), _CMP_LT_OQ) & 0xffu) | halfway;
    }
#endif
    const Bits halfway = as<Bits>((sinSum & static_cast<std::uint64_t>(nearHalfwayBits)) == 0) |
                         as<Bits>((cosSum & static_cast<std::uint64_t>(nearHalfwayBits)) == 0);
    if constexpr (inRange) return laneBits<lanes>(halfway);
    return laneBits<lanes>(~as<Bits>(size < fastRange) | halfway);
}

// The reduced angle r of x (x - n pi/2, |r| <= pi/4) and n mod 4 in the lowest two bits of quadrant.
template <int lanes>
[[gnu::always_inline]] inline void reduce(typename Vectors<lanes>::Double x, typename Vectors<lanes>::Double& r,
                                          typename Vectors<lanes>::Bits& quadrant) {
    using Double = typename Vectors<lanes>::Double;
    const Double shifted = x * twoOverPi + roundingShift;
    const Double n = shifted - roundingShift;
    quadrant = as<typename Vectors<lanes>::Bits>(shifted);
#if defined(__AVX512F__)
    if constexpr (lanes == 8) {
        const __m512d first = _mm512_fnmadd_pd(as<__m512d>(n), _mm512_set1_pd(halfPiHigh), as<__m512d>(x));
        r = as<Double>(_mm512_fnmadd_pd(as<__m512d>(n), _mm512_set1_pd(halfPiLow), first));
        return;
    }
#endif
#if defined(__FMA__)
    if constexpr (lanes == 4) {
        const __m256d first = _mm256_fnmadd_pd(as<__m256d>(n), _mm256_set1_pd(halfPiHigh), as<__m256d>(x));
        r = as<Double>(_mm256_fnmadd_pd(as<__m256d>(n), _mm256_set1_pd(halfPiLow), first));
        return;
    }
#endif
    r = ((x - n * halfPi1) - n * halfPi2) - n * halfPi3;
}

// z = r^2
template <int lanes>
[[gnu::always_inline]] inline typename Vectors<lanes>::Double sinOfReduced(typename Vectors<lanes>::Double r,
                                                                           typename Vectors<lanes>::Double z) {
    using Double = typename Vectors<lanes>::Double;
    using Bits = typename Vectors<lanes>::Bits;
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    const Double sinPoly = s0 + z * (s1 + z * (s2 + z * (s3 + z * s4)));
    // The tail is below a tenth of r, so r plus it has the sign of r, except at r = -0, where a
    // tail of +0 gives +0: r's sign bit or-ed in sets it there and changes nothing elsewhere.
    return as<Double>(as<Bits>(r + (r * z) * sinPoly) | (as<Bits>(r) & signBit));
}

template <int lanes>
[[gnu::always_inline]] inline typename Vectors<lanes>::Double cosOfReduced(typename Vectors<lanes>::Double z) {
    using Double = typename Vectors<lanes>::Double;
    const Double cosPoly = c0 + z * (c1 + z * (c2 + z * c3));
    return (1.0 - 0.5 * z) + (z * z) * cosPoly;
}

// sin x and cos x from sin r and cos r by the quadrant: sin r, cos r, -sin r, -cos r in the four
// quadrants for sin x, cos r, -sin r, -cos r, sin r for cos x.
template <int lanes>
[[gnu::always_inline]] inline void placeInQuadrant(typename Vectors<lanes>::Bits quadrant,
                                                   typename Vectors<lanes>::Double sinR,
                                                   typename Vectors<lanes>::Double cosR,
                                                   typename Vectors<lanes>::Double& sinX,
                                                   typename Vectors<lanes>::Double& cosX) {
    using Double = typename Vectors<lanes>::Double;
    using Bits = typename Vectors<lanes>::Bits;
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    // The sine's sign is bit 1 of the quadrant, the cosine's bit 1 of the quadrant plus one, which
    // is bit 1 xor bit 0; bit 0 swaps the two.
    const Bits odd = quadrant << 63;
    const Bits sinSign = (quadrant << 62) & signBit;
    const Bits cosSign = sinSign ^ odd;
    const Bits sinBits = as<Bits>(sinR), cosBits = as<Bits>(cosR);
#if defined(__AVX__)
    // A blend by the sign bit of `odd` is one instruction a vector.
    if constexpr (lanes == 4) {
        const __m256d swap = as<__m256d>(odd);
        sinX = as<Double>(as<Bits>(_mm256_blendv_pd(as<__m256d>(sinBits), as<__m256d>(cosBits), swap)) ^ sinSign);
        cosX = as<Double>(as<Bits>(_mm256_blendv_pd(as<__m256d>(cosBits), as<__m256d>(sinBits), swap)) ^ cosSign);
        return;
    }
#endif
#if defined(__AVX512F__)
    if constexpr (lanes == 8) {
        const __mmask8 swap = _mm512_test_epi64_mask(as<__m512i>(odd), as<__m512i>(odd));
        sinX = as<Double>(as<Bits>(_mm512_mask_blend_pd(swap, as<__m512d>(sinBits), as<__m512d>(cosBits))) ^ sinSign);
        cosX = as<Double>(as<Bits>(_mm512_mask_blend_pd(swap, as<__m512d>(cosBits), as<__m512d>(sinBits))) ^ cosSign);
        return;
    }
#endif
    const Bits swap = -(quadrant & 1);
    sinX = as<Double>((((cosBits & swap) | (sinBits & ~swap)) ^ sinSign));
    cosX = as<Double>(((sinBits & swap) | (cosBits & ~swap)) ^ cosSign);
}

// cosine[k], sine[k] for the lanes * vectors angles at angle (all readable and writable), for
// |x| < fastRange as the top of this file says, and by unitPhaseReference where the lanes cannot
// vouch for the float; inRange: every angle is known to lie in the fast range. Stage by stage:
// the reduction of all the vectors, then their sines, their cosines, and then the quadrants, the
// floats and the tests. Each stage is a short chain of dependent operations, so the processor's
// scheduler holds fewer operations that wait for their inputs than one long chain a vector would
// keep it filled with.
template <int lanes, int vectors, bool inRange>
[[gnu::always_inline]] inline void unitPhaseStages(const float* angle, float* cosine, float* sine) {
    using Double = typename Vectors<lanes>::Double;
    using Bits = typename Vectors<lanes>::Bits;
    Double r[vectors], z[vectors], sinR[vectors], cosR[vectors];
    Bits quadrant[vectors];
    for (std::ptrdiff_t v = 0; v < vectors; ++v) reduce<lanes>(widen<lanes>(angle + v * lanes), r[v], quadrant[v]);
    for (std::ptrdiff_t v = 0; v < vectors; ++v) {
        z[v] = r[v] * r[v];
        sinR[v] = sinOfReduced<lanes>(r[v], z[v]);
    }
    for (std::ptrdiff_t v = 0; v < vectors; ++v) cosR[v] = cosOfReduced<lanes>(z[v]);
    unsigned long long redo = 0;
    for (std::ptrdiff_t v = 0; v < vectors; ++v) {
        Double sinX, cosX;
        placeInQuadrant<lanes>(quadrant[v], sinR[v], cosR[v], sinX, cosX);
        narrow<lanes>(sinX, sine + v * lanes);
        narrow<lanes>(cosX, cosine + v * lanes);
        redo |=
            static_cast<unsigned long long>(lanesToRedo<lanes, inRange>(widen<lanes>(angle + v * lanes), sinX, cosX))
            << (v * lanes);
    }
    if (__builtin_expect(redo != 0, 0)) {
        for (int k = 0; k < lanes * vectors; ++k)
            if (redo >> k & 1) unitPhaseReference(angle[k], cosine[k], sine[k]);
    }
}

// Whether every angle lies in the fast range (not a number compares false): a pass over the
// floats, many to a vector, that spares each block its own test.
// The magnitudes' bits as signed integers (a compare that plain x86-64 has for vectors): those of
// not-a-numbers and infinities lie above every finite one.
[[gnu::always_inline]] inline bool allInFastRange(const float* angle, int count) {
    constexpr std::int32_t fastRangeBits = 0x4a800000;  // 2^22 as a float
    static_assert(__builtin_bit_cast(std::int32_t, static_cast<float>(fastRange)) == fastRangeBits);
    std::int32_t outside = 0;
    for (int k = 0; k < count; ++k) {
        std::int32_t bits;
        std::memcpy(&bits, angle + k, sizeof bits);
        outside |= (bits & 0x7fffffff) >= fastRangeBits ? -1 : 0;
    }
    return outside == 0;
}

// Groups of `vectors` vectors where every angle lies in the fast range, the rest one vector at a
// time.
template <int lanes, int vectors>
[[gnu::always_inline]] inline void unitPhasesInLanes(const float* angle, float* cosine, float* sine, int count) {
    if (allInFastRange(angle, count)) {
        constexpr int width = lanes * vectors;
        int k = 0;
        for (; k + width <= count; k += width) unitPhaseStages<lanes, vectors, true>(angle + k, cosine + k, sine + k);
        unit_phase_blocks::inBlocks<lanes>(
            angle + k, cosine + k, sine + k, count - k,
            [](const float* a, float* c, float* s) { unitPhaseStages<lanes, 1, true>(a, c, s); });
    } else {
        unit_phase_blocks::inBlocks<lanes>(angle, cosine, sine, count, [](const float* a, float* c, float* s) {
            unitPhaseStages<lanes, 1, false>(a, c, s);
        });
    }
}

}  // namespace mv::simd::unit_phase_kernel
