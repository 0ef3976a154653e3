#include "bound/bound_frame.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include <cmath>
#include <complex>

#include "bound/round_half_away.h"
#include "simd/instruction_set_dispatch.h"

namespace mv::bound {

namespace {

// Each term a_n phi_n(x_i) e^(-i omega_n t) is held as a single-precision complex number and the
// 17 terms are summed in that precision from n = 0 upwards. The phase factor of a state is the
// same at every grid point, so it is formed once per state and frame; the sums run state by state
// over all points (the same additions in the same order for each point), which lets the compiler
// work on several points at once.
struct PsiRows {
    float re[states::gridPointCount];
    float im[states::gridPointCount];
};

// Far in the tails of the states (Morse's above all) the terms a_n phi_n(x_i) times a phase part
// round to subnormal floats, and so do the single-precision squares of tiny moduli; each such
// result takes the processor's slow path, which made a Morse frame half as slow again. Results
// below 2^-126 are flushed to zero while a frame is computed. No row changes: adding a term below
// 2^-126 to a sum of magnitude 2^-100 or more rounds back to the same sum, so sums differ only
// where psi is that tiny, and such psi, like a square below 2^-126, is 0 pixels off its baseline
// at any scale the pictures use (the identity tests compare rows against the straightforward
// computation at scales 2^20 times the pictures').
#if defined(__SSE__)
class FlushSubnormalResults {
public:
    FlushSubnormalResults() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | _MM_FLUSH_ZERO_ON); }
    ~FlushSubnormalResults() { _mm_setcsr(saved_); }
    FlushSubnormalResults(const FlushSubnormalResults&) = delete;
    FlushSubnormalResults& operator=(const FlushSubnormalResults&) = delete;

private:
    unsigned saved_;
};
#else
// WebAssembly has no flush mode: its subnormal results are kept, which, as above, changes no row.
class FlushSubnormalResults {
public:
    ~FlushSubnormalResults() {}
};
#endif

template <typename Real>
[[gnu::always_inline]] inline void sumTerms(const float (&amplitudeSnapshot)[states::stateCount],
                                            const states::EigenBasisRecord& basis,
                                            const std::complex<Real> (&phase)[states::stateCount], PsiRows& psi) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        psi.re[i] = 0.0f;
        psi.im[i] = 0.0f;
    }
    for (int n = 0; n < states::stateCount; ++n) {
        const Real a = static_cast<Real>(amplitudeSnapshot[n]);
        const Real c = phase[n].real(), s = phase[n].imag();
        const float* phi = basis.eigenfunction[n];
        for (int i = 0; i < states::gridPointCount; ++i) {
            const Real weight = a * static_cast<Real>(phi[i]);
            psi.re[i] += static_cast<float>(weight * c);
            psi.im[i] += static_cast<float>(weight * s);
        }
    }
}

// Neither row is clamped. |psi|^2 is the square of the modulus sqrt(Re^2 + Im^2).
void storeRowsExactly(const PsiRows& psi, const BoundWaveScales& scales, BoundWaveRows& rows) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        rows.realPart[i] = scales.realPartBaseline -
                           roundHalfAway(static_cast<double>(scales.realPartScale) * static_cast<double>(psi.re[i]));
        const float modulus = std::abs(std::complex<float>(psi.re[i], psi.im[i]));
        rows.density[i] = scales.densityBaseline - roundHalfAway(static_cast<double>(scales.densityScale) *
                                                                 static_cast<double>(modulus * modulus));
    }
}

// roundHalfAway of a value already rounded to single precision, for magnitudes below 2^30: the
// sum v + 1/2 (or v - 1/2) is exact in double for such v, so truncating it rounds halves away
// from zero as lround does.
constexpr float ordinaryLimit = 1073741824.0f;
inline int roundOrdinary(float v) {
    const double d = v;
    return static_cast<int>(d < 0 ? d - 0.5 : d + 0.5);
}

// The same rows without a library call per point: the single-precision modulus is the double
// square root of Re^2 + Im^2 (both squares exact in double) rounded once, which is how the C
// library forms it for finite values, and the rounding is roundOrdinary. Values outside that
// range (never met with the Demonstrations' amplitudes) take the exact path above.
[[gnu::always_inline]] inline void storeRows(const PsiRows& psi, const BoundWaveScales& scales, BoundWaveRows& rows) {
    bool ordinary = true;
    for (int i = 0; i < states::gridPointCount; ++i) {
        const double re = psi.re[i], im = psi.im[i];
        const float modulus = static_cast<float>(std::sqrt(re * re + im * im));
        const float realPart = static_cast<float>(static_cast<double>(scales.realPartScale) * re);
        const float density =
            static_cast<float>(static_cast<double>(scales.densityScale) * static_cast<double>(modulus * modulus));
        const bool inRange = std::fabs(realPart) < ordinaryLimit && std::fabs(density) < ordinaryLimit;
        ordinary &= inRange;
        rows.realPart[i] = scales.realPartBaseline - roundOrdinary(inRange ? realPart : 0.0f);
        rows.density[i] = scales.densityBaseline - roundOrdinary(inRange ? density : 0.0f);
    }
    // Infinities and not-a-numbers fail the comparison too.
    if (!ordinary) storeRowsExactly(psi, scales, rows);
}

// The terms and the rows, built for each instruction set: the same operations in the same order
// on every set (no fused multiply-adds), only more points at a time.
template <typename Real>
[[gnu::always_inline]] inline void termsToRows(const float (&amplitudeSnapshot)[states::stateCount],
                                               const states::EigenBasisRecord& basis,
                                               const std::complex<Real> (&phase)[states::stateCount],
                                               const BoundWaveScales& scales, BoundWaveRows& rows) {
    PsiRows psi;
    sumTerms(amplitudeSnapshot, basis, phase, psi);
    storeRows(psi, scales, rows);
}

template <typename Real>
void termsToRowsOn(simd::InstructionSet set, const float (&amplitudeSnapshot)[states::stateCount],
                   const states::EigenBasisRecord& basis, const std::complex<Real> (&phase)[states::stateCount],
                   const BoundWaveScales& scales, BoundWaveRows& rows) {
    const FlushSubnormalResults flush;
    simd::onInstructionSet(
        set, [&](auto) __attribute__((always_inline)) { termsToRows(amplitudeSnapshot, basis, phase, scales, rows); });
}

}  // namespace

void computeBoundWaveRows(simd::InstructionSet set, const float (&amplitudeSnapshot)[states::stateCount],
                          const states::EigenBasisRecord& basis, const double (&phaseRate)[states::stateCount],
                          double timeFs, const BoundWaveScales& scales, BoundWaveRows& rows) {
    std::complex<double> phase[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) phase[n] = std::exp(std::complex<double>(0.0, -phaseRate[n] * timeFs));
    termsToRowsOn(set, amplitudeSnapshot, basis, phase, scales, rows);
}

void computeBoundWaveRows(simd::InstructionSet set, const float (&amplitudeSnapshot)[states::stateCount],
                          const states::EigenBasisRecord& basis, const float (&phaseRate)[states::stateCount],
                          float timeFs, const BoundWaveScales& scales, BoundWaveRows& rows) {
    std::complex<float> phase[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n)
        phase[n] = std::exp(std::complex<float>(0.0f, -(phaseRate[n] * timeFs)));
    termsToRowsOn(set, amplitudeSnapshot, basis, phase, scales, rows);
}

void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const double (&phaseRate)[states::stateCount], double timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows) {
    computeBoundWaveRows(simd::frameInstructionSet(), amplitudeSnapshot, basis, phaseRate, timeFs, scales, rows);
}

void computeBoundWaveRows(const float (&amplitudeSnapshot)[states::stateCount], const states::EigenBasisRecord& basis,
                          const float (&phaseRate)[states::stateCount], float timeFs, const BoundWaveScales& scales,
                          BoundWaveRows& rows) {
    computeBoundWaveRows(simd::frameInstructionSet(), amplitudeSnapshot, basis, phaseRate, timeFs, scales, rows);
}

}  // namespace mv::bound
