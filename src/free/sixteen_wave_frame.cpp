#include "free/sixteen_wave_frame.h"

#include <cmath>

namespace mv {

void computeSixteenWaveRows(const SixteenWaveParametersRecord& parameters, float scale, float t,
                            SixteenWaveRows& rows) {
    const float mean = parameters.meanMomentum.load(std::memory_order_relaxed);
    float k[sixteenWaveComponents];
    float wt[sixteenWaveComponents];  // w_j t, the same for every point
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        // Kinetic energy q^2 eV; the wave number keeps the sign of q, the direction of motion.
        const float q = momentumOffset[j] + mean;
        k[j] = waveNumberFactor * q;
        wt[j] = angularFrequencyFactor * q * q * t;
    }
    for (int i = 0; i < freePointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * originPoint) * scale;
        // All 17 unit phases of the point first: the exponentials do not wait for one another.
        // exp(i phi) with no real part is exactly (cos phi, sin phi): see the two-wave frame.
        float cosine[sixteenWaveComponents], sine[sixteenWaveComponents];
        for (int j = 0; j < sixteenWaveComponents; ++j) ::sincosf(k[j] * x - wt[j], &sine[j], &cosine[j]);
        float sumRe = 0.0f, sumIm = 0.0f;
        for (int j = 0; j < sixteenWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            const float size = componentPixels * a;
            sumRe += size * cosine[j];
            sumIm += size * sine[j];
        }
        rows[0][i] = sixteenWaveBaseline[0] - static_cast<int>(sumScale * sumRe);
        rows[1][i] = sixteenWaveBaseline[1] - static_cast<int>(sixteenWaveDensityScale * (sumRe * sumRe + sumIm * sumIm));
    }
}

}  // namespace mv
