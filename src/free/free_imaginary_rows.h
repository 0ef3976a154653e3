// The imaginary part of a free-particle sum as pixel rows on the real part's baseline, for the
// key I: the same plane waves, phases and sums as the frame code forms (the sines it uses for the
// density), rounded as the real part is (sumScale pixels a unit, truncated toward zero).
#pragma once
#include <cstdint>

#include "free/five_wave_parameters.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_parameters.h"
#include "states/grid_points.h"

namespace mv::free {

using FreeRow = std::int32_t[states::gridPointCount];

void computeTwoWaveImaginaryRow(const TwoWaveParametersRecord& parameters, float t, std::int32_t baseline,
                                FreeRow& row);
void computeFiveWaveImaginaryRow(const FiveWaveParametersRecord& parameters, float scale, float t,
                                 std::int32_t baseline, FreeRow& row);
void computeSixteenWaveImaginaryRow(const SixteenWaveParametersRecord& parameters, float scale, float t,
                                    std::int32_t baseline, FreeRow& row);

}  // namespace mv::free
