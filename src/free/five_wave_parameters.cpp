/*
 * Holds the one shared record, which starts with the header's initial values.
 */
#include "free/five_wave_parameters.h"

namespace mv::free {

FiveWaveParametersRecord FiveWaveParameters;

}  // namespace mv::free
