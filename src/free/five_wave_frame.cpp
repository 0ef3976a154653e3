#include "free/five_wave_frame.h"

#include <cmath>

namespace mv {

void computeFiveWaveRows(const FiveWaveParametersRecord& parameters, float scale, float t, FiveWaveRows& rows) {
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    float k[fiveWaveComponents];
    float wt[fiveWaveComponents];  // w_j t, the same for every point
    for (int j = 0; j < fiveWaveComponents; ++j) {
        const float e = parameters.kineticEnergy[j].load(std::memory_order_relaxed);
        k[j] = waveNumberFactor * std::sqrt(e);
        wt[j] = angularFrequencyFactor * (e + v) * t;
    }
    for (int i = 0; i < freePointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * originPoint) * scale;
        float sumRe = 0.0f, sumIm = 0.0f;
        for (int j = 0; j < fiveWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            const float size = componentPixels * a;
            // exp(i phi) with no real part is exactly (cos phi, sin phi): see the two-wave frame.
            float s, c;
            ::sincosf(k[j] * x - wt[j], &s, &c);
            const float re = size * c, im = size * s;
            rows[j][i] = fiveWaveBaseline[j] - static_cast<int>(re);
            sumRe += re;
            sumIm += im;
        }
        rows[5][i] = fiveWaveBaseline[5] - static_cast<int>(sumScale * sumRe);
        rows[6][i] = fiveWaveBaseline[6] - static_cast<int>(fiveWaveDensityScale * (sumRe * sumRe + sumIm * sumIm));
    }
}

}  // namespace mv
