// Scaled physical values become pixel offsets by one rounding rule: the product is rounded to
// single precision, then to the nearest integer with halves away from zero (1.5 gives 2,
// -1.5 gives -2).
#pragma once
#include <cmath>

namespace mv::bound {

inline int roundHalfAway(double product) { return static_cast<int>(std::lround(static_cast<float>(product))); }

}  // namespace mv::bound
