#include "bound/bound_run_parameters.h"

namespace mv::bound {

// Static initial values; no code sets them again.
BoundRunParametersRecord BoundRunParameters{
    {0.12f, 0.42f, 0.57f, 0.42f, 0.15f, 0.04f, 0.015f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f, 0.17f, 0.24f, 0.14f, 0.01f},
    0.05f,
    2.0f,
};

// Taken from the record before any code runs (the same file initialises both, in this order).
const BoundRunValues boundStartValues = [] {
    BoundRunValues v{};
    for (int n = 0; n < states::stateCount; ++n) v.amplitude[n] = loadParameter(BoundRunParameters.amplitude[n]);
    v.timeStep = loadParameter(BoundRunParameters.timeStep);
    v.alpha = loadParameter(BoundRunParameters.alpha);
    return v;
}();

}  // namespace mv::bound
