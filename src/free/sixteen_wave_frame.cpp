#include "free/sixteen_wave_frame.h"

#include <complex>

namespace mv {

void computeSixteenWaveRows(const SixteenWaveParametersRecord& parameters, float scale, float t,
                            SixteenWaveRows& rows) {
    const float mean = parameters.meanMomentum.load(std::memory_order_relaxed);
    float k[sixteenWaveComponents];
    float w[sixteenWaveComponents];
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        // Kinetic energy q^2 eV; the wave number keeps the sign of q, the direction of motion.
        const float q = momentumOffset[j] + mean;
        k[j] = waveNumberFactor * q;
        w[j] = angularFrequencyFactor * q * q;
    }
    for (int i = 0; i < freePointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * originPoint) * scale;
        std::complex<float> sum(0.0f, 0.0f);
        for (int j = 0; j < sixteenWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            sum += componentPixels * a * std::exp(std::complex<float>(0.0f, k[j] * x - w[j] * t));
        }
        rows[0][i] = sixteenWaveBaseline[0] - static_cast<int>(sumScale * sum.real());
        rows[1][i] = sixteenWaveBaseline[1] - static_cast<int>(sixteenWaveDensityScale * std::norm(sum));
    }
}

}  // namespace mv
