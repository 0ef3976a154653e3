#include "states/eigen_basis.h"

namespace mv {

EigenBasisRecord EigenBasis{};

}  // namespace mv
