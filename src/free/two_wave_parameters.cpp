#include "free/two_wave_parameters.h"

namespace mv {

TwoWaveParametersRecord TwoWaveParameters;

}  // namespace mv
