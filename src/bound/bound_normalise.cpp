/*
 * Finds bar positions whose stored amplitudes have a sum of squares close to 1. One common factor
 * scales the amplitudes, rounding turns them into positions, and a greedy loop then moves one bar
 * by one step per round. Progress is measured on the values the positions read back as, so the
 * bars' own rounding counts.
 */
#include "bound/bound_normalise.h"

#include <algorithm>
#include <cmath>

#include "bound/bound_panel.h"
#include "bound/bound_parameter_fields.h"

namespace mv::bound {

namespace {
double square(float a) { return static_cast<double>(a) * static_cast<double>(a); }
}  // namespace

double storedAmplitudeSquareSum(const int (&position)[states::stateCount]) {
    double sum = 0.0;
    for (int n = 0; n < states::stateCount; ++n) sum += square(amplitudeFromPosition(position[n]));
    return sum;
}

bool normalisedAmplitudePositions(const float (&amplitude)[states::stateCount], int (&position)[states::stateCount]) {
    double sum = 0.0;
    for (int n = 0; n < states::stateCount; ++n) sum += square(amplitude[n]);
    // Written as a negation so that a NaN sum also ends here, before the division.
    if (!(sum > 0.0)) {
        for (int n = 0; n < states::stateCount; ++n) position[n] = nearestAmplitudePosition(amplitude[n]);
        return false;
    }
    // Amplitudes 1 and 1 scale to 0.7071 and are stored as 0.705 each, sum 0.99405; one step of
    // the first to 0.71 gives 1.001125, and no further step improves that.
    const double factor = 1.0 / std::sqrt(sum);
    for (int n = 0; n < states::stateCount; ++n) {
        position[n] = nearestAmplitudePosition(static_cast<float>(amplitude[n] * factor));
    }
    double stored = storedAmplitudeSquareSum(position);
    // Each step changes one term; at most the bars' whole range is walked.
    for (int round = 0; round < states::stateCount * amplitudeBarMax; ++round) {
        int bestState = -1, bestStep = 0;
        double bestSum = stored;
        for (int n = 0; n < states::stateCount; ++n) {
            // A state absent from the superposition must not be brought in to mend the sum.
            if (!(amplitude[n] > 0.0f)) continue;
            for (const int step : {-1, +1}) {
                const int moved = position[n] + step;
                if (moved < amplitudeBarMin || moved > amplitudeBarMax) continue;
                const double candidate =
                    stored - square(amplitudeFromPosition(position[n])) + square(amplitudeFromPosition(moved));
                // Strictly nearer only, so the loop cannot swing between two equal choices; on a
                // tie the lower state wins.
                if (std::fabs(candidate - 1.0) < std::fabs(bestSum - 1.0)) {
                    bestSum = candidate;
                    bestState = n;
                    bestStep = step;
                }
            }
        }
        if (bestState < 0) break;
        position[bestState] += bestStep;
        // Summed afresh so that rounding errors of the candidate differences do not pile up.
        stored = storedAmplitudeSquareSum(position);
    }
    return true;
}

}  // namespace mv::bound
