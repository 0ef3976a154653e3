#include "free/two_wave_frame.h"

#include <cmath>
#include <complex>

namespace mv {

void computeTwoWaveRows(const TwoWaveParametersRecord& parameters, float t, TwoWaveRows& rows) {
    const float e1 = parameters.kineticEnergy1.load(std::memory_order_relaxed);
    const float e2 = parameters.kineticEnergy2.load(std::memory_order_relaxed);
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    // The potential shifts both frequencies alike: it moves the carrier and the components but
    // not the envelope, whose speed depends on the difference of the frequencies only.
    const float k1 = waveNumberFactor * std::sqrt(e1);
    const float k2 = waveNumberFactor * std::sqrt(e2);
    const float w1 = angularFrequencyFactor * (e1 + v);
    const float w2 = angularFrequencyFactor * (e2 + v);
    for (int i = 0; i < freePointCount; ++i) {
        const float x = twoWaveGridStep * static_cast<float>(i);
        const std::complex<float> psi1 = componentPixels * std::exp(std::complex<float>(0.0f, k1 * x - w1 * t));
        const std::complex<float> psi2 = componentPixels * std::exp(std::complex<float>(0.0f, k2 * x - w2 * t));
        const std::complex<float> sum = psi1 + psi2;
        // Casts truncate toward zero, as the rows are meant to.
        rows[0][i] = twoWaveBaseline[0] - static_cast<int>(psi1.real());
        rows[1][i] = twoWaveBaseline[1] - static_cast<int>(psi2.real());
        rows[2][i] = twoWaveBaseline[2] - static_cast<int>(sumScale * sum.real());
        rows[3][i] = twoWaveBaseline[3] - static_cast<int>(twoWaveDensityScale * std::norm(sum));
    }
}

bool twoWaveShowsTime(float t) { return t - std::trunc(t) < 0.0001f; }

}  // namespace mv
