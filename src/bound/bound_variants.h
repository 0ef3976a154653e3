// The six bound-state Demonstrations as variants of one animation.
#pragma once
#include "bound/bound_variant.h"

namespace mv::bound {

extern const BoundVariant harmonicVariant;
extern const BoundVariant morseVariant;
extern const BoundVariant morse2Variant;
extern const BoundVariant boxVariant;
extern const BoundVariant doubleBoxVariant;
extern const BoundVariant thinWallBoxVariant;

}  // namespace mv::bound
