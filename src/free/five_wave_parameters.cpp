#include "free/five_wave_parameters.h"

namespace mv {

FiveWaveParametersRecord FiveWaveParameters;

}  // namespace mv
