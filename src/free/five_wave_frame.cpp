#include "free/five_wave_frame.h"

#include <cmath>
#include <complex>

namespace mv {

void computeFiveWaveRows(const FiveWaveParametersRecord& parameters, float scale, float t, FiveWaveRows& rows) {
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    float k[fiveWaveComponents];
    float w[fiveWaveComponents];
    for (int j = 0; j < fiveWaveComponents; ++j) {
        const float e = parameters.kineticEnergy[j].load(std::memory_order_relaxed);
        k[j] = waveNumberFactor * std::sqrt(e);
        w[j] = angularFrequencyFactor * (e + v);
    }
    for (int i = 0; i < freePointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * originPoint) * scale;
        std::complex<float> sum(0.0f, 0.0f);
        for (int j = 0; j < fiveWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            const std::complex<float> psi =
                componentPixels * a * std::exp(std::complex<float>(0.0f, k[j] * x - w[j] * t));
            rows[j][i] = fiveWaveBaseline[j] - static_cast<int>(psi.real());
            sum += psi;
        }
        rows[5][i] = fiveWaveBaseline[5] - static_cast<int>(sumScale * sum.real());
        rows[6][i] = fiveWaveBaseline[6] - static_cast<int>(fiveWaveDensityScale * std::norm(sum));
    }
}

}  // namespace mv
