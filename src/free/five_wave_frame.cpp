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
    // All unit phases first, then the rows: the exponentials do not wait for one another.
    // exp(i phi) with no real part is exactly (cos phi, sin phi): see the two-wave frame.
    float cosine[freePointCount][fiveWaveComponents];
    float sine[freePointCount][fiveWaveComponents];
    for (int i = 0; i < freePointCount; ++i) {
        const float x = static_cast<float>(2 * i - 2 * originPoint) * scale;
        for (int j = 0; j < fiveWaveComponents; ++j) ::sincosf(k[j] * x - wt[j], &sine[i][j], &cosine[i][j]);
    }
    for (int i = 0; i < freePointCount; ++i) {
        float sumRe = 0.0f, sumIm = 0.0f;
        for (int j = 0; j < fiveWaveComponents; ++j) {
            const float a = parameters.amplitude[j].load(std::memory_order_relaxed);
            const float size = componentPixels * a;
            const float re = size * cosine[i][j], im = size * sine[i][j];
            rows[j][i] = fiveWaveBaseline[j] - static_cast<int>(re);
            sumRe += re;
            sumIm += im;
        }
        rows[5][i] = fiveWaveBaseline[5] - static_cast<int>(sumScale * sumRe);
        rows[6][i] = fiveWaveBaseline[6] - static_cast<int>(fiveWaveDensityScale * (sumRe * sumRe + sumIm * sumIm));
    }
}

}  // namespace mv
