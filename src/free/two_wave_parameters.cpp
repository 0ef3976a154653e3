/*
 * Holds the single energy record that panel and animation share.
 */
#include "free/two_wave_parameters.h"

namespace mv::free {

TwoWaveParametersRecord TwoWaveParameters;

}  // namespace mv::free
