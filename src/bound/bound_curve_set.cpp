/*
 * Gives the potential, the state curves and both wave curves one common x grid, so point i of each
 * lies in the same pixel column.
 */
#include "bound/bound_curve_set.h"

#include "bound/bound_plot_rows.h"

namespace mv::bound {

void setCurveSetColumns(BoundCurveSet& curves, int pixelsPerStep) {
    draw::setCurveColumns(curves.potential, curveLeftX, pixelsPerStep);
    for (draw::Curve& c : curves.state) draw::setCurveColumns(c, curveLeftX, pixelsPerStep);
    draw::setCurveColumns(curves.realPart, curveLeftX, pixelsPerStep);
    draw::setCurveColumns(curves.density, curveLeftX, pixelsPerStep);
}

}  // namespace mv::bound
