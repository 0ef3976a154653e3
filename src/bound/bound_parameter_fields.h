// The fields of BoundRunParameters that the render tool's --set may assign, each through the
// scroll bar that sets it: amplitude[0]..amplitude[16], timeStep and alpha. Alpha goes through
// the Alpha bar, so it runs the Demonstration's Alpha-bar preset as the bar does.
#pragma once
#include "run/demonstration.h"
#include "states/eigen_basis.h"

namespace mv::bound {

constexpr int boundParameterFieldCount = states::stateCount + 2;
extern const run::ParameterField boundParameterFields[boundParameterFieldCount];

// The bar position whose value lies nearest to the asked value, within the bar's range.
int nearestAmplitudePosition(float amplitude);
int nearestTimeStepPosition(float timeStep);
int nearestAlphaPosition(float alpha);

}  // namespace mv::bound
