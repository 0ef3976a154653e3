/*
 * Copies only the y values; the x columns stay as they were set before.
 */
#include "free/curve_rows.h"

namespace mv::free {

void setCurveRows(draw::Curve* curves, const int (*rows)[states::gridPointCount], int count) {
    for (int c = 0; c < count; ++c) {
        for (int i = 0; i < states::gridPointCount; ++i) curves[c].current[i].y = rows[c][i];
    }
}

}  // namespace mv::free
