#include "bound/bound_curve_set.h"

#include "bound/bound_plot_rows.h"

namespace mv {

void setCurveSetColumns(BoundCurveSet& curves, int pixelsPerStep) {
    setCurveColumns(curves.potential, curveLeftX, pixelsPerStep);
    for (Curve& c : curves.state) setCurveColumns(c, curveLeftX, pixelsPerStep);
    setCurveColumns(curves.realPart, curveLeftX, pixelsPerStep);
    setCurveColumns(curves.density, curveLeftX, pixelsPerStep);
}

}  // namespace mv
