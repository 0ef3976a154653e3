/*
 * Fills the 17 amplitudes with either a coherent packet worked out from alpha or a fixed table of
 * even states. The two apply functions store into the shared run parameters, one amplitude at a
 * time, while presetAmplitudes puts the same numbers into the caller's array and leaves the
 * parameters alone. Both routes use one formula and one table, so they agree.
 */
#include "bound/alpha_presets.h"

#include <cmath>

#include "bound/bound_run_parameters.h"

namespace mv::bound {

namespace {
// a^n by repeated squaring; a^0 is 1 for every a, including 0.
double integerPower(double a, int n) {
    double result = 1.0;
    double square = a;
    // For n = 5 (binary 101) the result takes a, skips a^2 and takes a^4.
    while (n > 0) {
        if (n & 1) result *= square;
        square *= square;
        n >>= 1;
    }
    return result;
}

constexpr float evenStateAmplitude[states::stateCount] = {
    0.012f, 0.0f, 0.035f, 0.0f, 0.12f, 0.0f, 0.36f, 0.0f, 0.48f, 0.0f, 0.38f, 0.0f, 0.18f, 0.0f, 0.06f, 0.0f, 0.01f,
};
void coherentAmplitudes(float a, float (&amplitude)[states::stateCount]) {
    // The common factor exp(-|a|^2 / 2), its exponent and value each held in single precision.
    const double magnitude = std::fabs(static_cast<double>(a));
    const float exponent = static_cast<float>(-0.5 * (magnitude * magnitude));
    const float common = std::exp(exponent);
    double factorial = 1.0;
    for (int n = 0; n < states::stateCount; ++n) {
        if (n > 1) factorial *= n;  // exact up to 16! in double
        // The sign of a survives here: a negative alpha makes the odd amplitudes negative.
        const float power = static_cast<float>(integerPower(a, n));
        const double value = static_cast<double>(power) / std::sqrt(factorial) * static_cast<double>(common);
        amplitude[n] = static_cast<float>(value);
    }
}
}  // namespace

void applyCoherentPreset() {
    float amplitude[states::stateCount];
    coherentAmplitudes(loadParameter(BoundRunParameters.alpha), amplitude);
    for (int n = 0; n < states::stateCount; ++n) storeParameter(BoundRunParameters.amplitude[n], amplitude[n]);
}

void presetAmplitudes(void (*preset)(), float alpha, float (&amplitude)[states::stateCount]) {
    // The preset is recognised by its address; any other pointer gets the even-state table.
    if (preset == applyCoherentPreset) {
        coherentAmplitudes(alpha, amplitude);
        return;
    }
    for (int n = 0; n < states::stateCount; ++n) amplitude[n] = evenStateAmplitude[n];
}

void applyEvenStatePreset() {
    // Clearing first removes odd states left by an earlier packet.
    for (int n = 0; n < states::stateCount; ++n) storeParameter(BoundRunParameters.amplitude[n], 0.0f);
    for (int n = 0; n < states::stateCount; n += 2)
        storeParameter(BoundRunParameters.amplitude[n], evenStateAmplitude[n]);
}

}  // namespace mv::bound
