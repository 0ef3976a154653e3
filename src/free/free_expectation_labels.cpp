/*
 * Formats the expectation values as lines of text and shows them in a column of small labels.
 * placeFreeExpectationLabels sets where the labels stand; showFreeExpectations then formats into a
 * local buffer and passes each line to updateLabel, so placing comes first.
 */
#include "free/free_expectation_labels.h"

#include <cmath>
#include <cstdio>

namespace mv::free {

namespace {
// A value that would round to zero becomes plain 0: -0.0003 with unit 0.001 would print as -0.000,
// while -0.0006 passes through and prints as -0.001.
double withoutNegativeZero(double value, double unit) { return std::fabs(value) < 0.5 * unit ? 0.0 : value; }
}  // namespace

void placeFreeExpectationLabels(FreeExpectationLabels& labels, int x, int y) {
    for (int k = 0; k < freeExpectationLineCount; ++k) {
        draw::forgetLabel(labels.line[k]);
        labels.line[k].x = x;
        labels.line[k].y = y + k * freeExpectationLineStep;
        labels.line[k].small = true;
    }
}

void formatFreeExpectations(const FreeExpectations& e, const double* carrierVelocity,
                            char (&lines)[freeExpectationLineCount][48]) {
    // The buffer from showFreeExpectations arrives uninitialised, and the early return and a null
    // carrierVelocity leave lines unwritten; emptying them first makes those lines blank.
    for (auto& line : lines) line[0] = '\0';
    if (!e.defined) {
        std::snprintf(lines[0], sizeof lines[0], "%s", "<p>: all amplitudes 0");
        return;
    }
    // 1/pm to 1/nm, pm/fs to nm/fs.
    std::snprintf(lines[0], sizeof lines[0], "<p> = %.3f \xB1 %.3f hbar/nm",
                  withoutNegativeZero(e.meanP * 1000.0, 1e-3), e.deltaP * 1000.0);
    std::snprintf(lines[1], sizeof lines[1], "<E> = %.3f eV", withoutNegativeZero(e.meanEnergy, 1e-3));
    std::snprintf(lines[2], sizeof lines[2], "group velocity = %.3f nm/fs",
                  withoutNegativeZero(e.groupVelocity / 1000.0, 1e-3));
    if (carrierVelocity) {
        std::snprintf(lines[3], sizeof lines[3], "carrier velocity = %.3f nm/fs",
                      withoutNegativeZero(*carrierVelocity / 1000.0, 1e-3));
    }
}

void showFreeExpectations(raster::Canvas& dc, FreeExpectationLabels& labels, const FreeExpectations& e,
                          const double* carrierVelocity) {
    char lines[freeExpectationLineCount][48];
    formatFreeExpectations(e, carrierVelocity, lines);
    for (int k = 0; k < freeExpectationLineCount; ++k) draw::updateLabel(dc, labels.line[k], lines[k]);
}

}  // namespace mv::free
