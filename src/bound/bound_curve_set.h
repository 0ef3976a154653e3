// The polylines of a bound-state picture, each kept as drawn on the previous frame and as
// computed for the current one: the potential, the 17 state curves and the two wave curves.
#pragma once
#include <cstdint>

#include "draw/segmented_redraw.h"
#include "states/eigen_basis.h"

namespace mv::bound {

constexpr int realPartCurveIndex = states::stateCount;     // 17
constexpr int densityCurveIndex = states::stateCount + 1;  // 18

struct BoundCurveSet {
    draw::Curve potential;
    draw::Curve state[states::stateCount];
    draw::Curve realPart;
    draw::Curve density;
    // Rows of zero: a shown state's level row, then the real part's and the density's baselines.
    std::int32_t baselineY[states::stateCount + 2];
};

// Sets the x of every point of every polyline to curveLeftX + pixelsPerStep * i.
void setCurveSetColumns(BoundCurveSet& curves, int pixelsPerStep);

}  // namespace mv::bound
