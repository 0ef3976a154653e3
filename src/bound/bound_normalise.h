// The amplitude bars' positions that normalise a superposition: every amplitude scaled alike so
// that the sum of a^2 the bars store comes as close to 1 as their steps of 0.005 allow.
#pragma once
#include "states/eigen_basis.h"

namespace mv::bound {

// From the stored amplitudes: the nearest positions to a_n / sqrt(sum a^2), then single steps of
// the bars of non-zero amplitudes, each the one that brings the stored sum nearest to 1, until no
// step brings it nearer. An amplitude below half a step (the far tail of a coherent preset) may
// become 0, as its own bar would store it. false, and the positions nearest to the amplitudes as
// they are, when every amplitude is 0.
bool normalisedAmplitudePositions(const float (&amplitude)[states::stateCount], int (&position)[states::stateCount]);

// The sum of a^2 the bars store at these positions.
double storedAmplitudeSquareSum(const int (&position)[states::stateCount]);

}  // namespace mv::bound
