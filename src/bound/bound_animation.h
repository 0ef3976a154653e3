// The animation thread of the six bound-state Demonstrations, parameterised by their variant.
#pragma once
#include "bound/bound_variant.h"

namespace mv {

// Sets up the Demonstration's states, draws the static picture and animates the real part and
// the density of the superposition until STOP; starts a new cycle after lastFrameIndex.
// Returns the thread's exit code 1.
unsigned runBoundAnimation(const BoundVariant& variant);

}  // namespace mv
