/*
 * Defines the momentum ladder and the one parameter record that panel and animation share.
 */
#include "free/sixteen_wave_parameters.h"

namespace mv::free {

const float momentumOffset[sixteenWaveComponents] = {
    -0.8f, -0.7f, -0.6f, -0.5f, -0.4f, -0.3f, -0.2f, -0.1f, 0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f,
};

SixteenWaveParametersRecord SixteenWaveParameters;

}  // namespace mv::free
