// The expectation values of a free-particle picture on request (key X), one line each in the
// small font: <p> with its spread, <E>, the group velocity (and for two waves the carrier's).
#pragma once
#include "draw/lecture_marks.h"
#include "free/free_expectations.h"
#include "raster/canvas.h"

namespace mv::free {

constexpr int freeExpectationLineCount = 4;
constexpr int freeExpectationLineStep = 18;

struct FreeExpectationLabels {
    draw::CanvasLabel line[freeExpectationLineCount];
};

// After the canvas was cleared: the lines start at (x, y), nothing of them is on it.
void placeFreeExpectationLabels(FreeExpectationLabels& labels, int x, int y);

// carrierVelocity in pm/fs, nullptr for none. Momenta in hbar/nm, velocities in nm/fs.
void formatFreeExpectations(const FreeExpectations& e, const double* carrierVelocity,
                            char (&lines)[freeExpectationLineCount][48]);
void showFreeExpectations(raster::Canvas& dc, FreeExpectationLabels& labels, const FreeExpectations& e,
                          const double* carrierVelocity = nullptr);

}  // namespace mv::free
