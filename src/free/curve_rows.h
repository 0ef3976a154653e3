// Hands the rows a frame computation produced to the curves the segmented redraw draws.
#pragma once
#include "draw/segmented_redraw.h"
#include "free/free_wave_constants.h"

namespace mv::free {

// curves[c].current[i].y = rows[c][i] for c below count.
void setCurveRows(draw::Curve* curves, const int (*rows)[states::gridPointCount], int count);

}  // namespace mv::free
