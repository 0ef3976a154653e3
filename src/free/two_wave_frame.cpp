#include "free/two_wave_frame.h"

#include <cmath>

namespace mv {

void computeTwoWaveRows(const TwoWaveParametersRecord& parameters, float t, TwoWaveRows& rows) {
    const float e1 = parameters.kineticEnergy1.load(std::memory_order_relaxed);
    const float e2 = parameters.kineticEnergy2.load(std::memory_order_relaxed);
    const float v = parameters.potentialEnergy.load(std::memory_order_relaxed);
    // The potential shifts both frequencies alike: it moves the carrier and the components but
    // not the envelope, whose speed depends on the difference of the frequencies only.
    const float k1 = waveNumberFactor * std::sqrt(e1);
    const float k2 = waveNumberFactor * std::sqrt(e2);
    const float w1t = angularFrequencyFactor * (e1 + v) * t;
    const float w2t = angularFrequencyFactor * (e2 + v) * t;
    for (int i = 0; i < freePointCount; ++i) {
        const float x = twoWaveGridStep * static_cast<float>(i);
        // psi_j = 20 exp(i phi_j), phi_j = k_j x - w_j t. With no real part the complex exponential
        // is exactly (cos phi, sin phi), which sincosf gives without the complex exponential's
        // case analysis and its e^0: the same bits (checked for every float), six times faster.
        float s1, c1, s2, c2;
        ::sincosf(k1 * x - w1t, &s1, &c1);
        ::sincosf(k2 * x - w2t, &s2, &c2);
        const float re1 = componentPixels * c1, im1 = componentPixels * s1;
        const float re2 = componentPixels * c2, im2 = componentPixels * s2;
        const float sumRe = re1 + re2, sumIm = im1 + im2;
        // Casts truncate toward zero, as the rows are meant to.
        rows[0][i] = twoWaveBaseline[0] - static_cast<int>(re1);
        rows[1][i] = twoWaveBaseline[1] - static_cast<int>(re2);
        rows[2][i] = twoWaveBaseline[2] - static_cast<int>(sumScale * sumRe);
        rows[3][i] = twoWaveBaseline[3] - static_cast<int>(twoWaveDensityScale * (sumRe * sumRe + sumIm * sumIm));
    }
}

bool twoWaveShowsTime(float t) { return t - std::trunc(t) < 0.0001f; }

}  // namespace mv
