/*
 * Supplies the sixteen-wave packet's callbacks to the shared scene loop and runs it on the
 * animation thread. For each frame the loop has the rows computed and put into the curves, then
 * draws them; energies, expectation values and the imaginary part are added on request. All of
 * these read the one SixteenWaveParameters record, so a changed amplitude or mean shows in the
 * next frame. Curves, rows and labels are file-wide and unlocked, which allows one run at a time.
 */
#include "free/sixteen_wave_animation.h"
#include "free/free_imaginary_rows.h"

#include <cstdio>

#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "free/curve_rows.h"
#include "free/scaled_scenes.h"
#include "free/sixteen_wave_frame.h"

namespace mv::free {

// The bottom is exclusive: the frame's last row is 519, and the ticks hang from 520.
const ScaledSceneLayout sixteenWaveLayout{50, 520, 251, 565};

namespace {
draw::Curve curves[sixteenWaveCurves];
SixteenWaveRows rows;

// The 17 kinetic energies (p_mean + offset)^2 in a column right of the frame, the highest
// momentum on top, under the unit.
draw::CanvasLabel energyLabels[sixteenWaveComponents];
constexpr int energyColumnTop = 100;

// A fresh canvas needs the heading and every label's position set again; later calls change only
// the texts.
void showSixteenWaveEnergies(raster::Canvas& dc, bool fresh) {
    if (fresh) draw::drawSmallCaption(dc, freeEnergyLabelX, energyColumnTop - draw::smallTextHeight, "E (eV)");
    const float mean = SixteenWaveParameters.meanMomentum.load(std::memory_order_relaxed);
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        draw::CanvasLabel& label = energyLabels[j];
        if (fresh) {
            draw::forgetLabel(label);
            label.x = freeEnergyLabelX;
            // Counts down from the last component, so the last index lands on energyColumnTop and
            // index 0 at the foot of the column.
            label.y = energyColumnTop + (sixteenWaveComponents - 1 - j) * draw::smallTextHeight;
            label.small = true;
        }
        // Added in float before widening, as the frame code adds them, so the label squares the
        // same q that is drawn.
        const double q = static_cast<double>(momentumOffset[j] + mean);
        char text[24];
        std::snprintf(text, sizeof text, "%.2f", q * q);
        draw::updateLabel(dc, label, text);
    }
}

void computeSixteenWaveFrame(float scale, float t) {
    computeSixteenWaveRows(SixteenWaveParameters, scale, t, rows);
    setCurveRows(curves, rows, sixteenWaveCurves);
}
}  // namespace

int drawSixteenWaveScene(raster::Canvas& dc, float scale) { return drawScaledScene(dc, scale, sixteenWaveLayout); }

static FreeExpectations sixteenWaveExpectationsNow() { return sixteenWaveExpectations(SixteenWaveParameters); }
static void sixteenWaveImaginary(float scale, float t, std::int32_t (&row)[states::gridPointCount]) {
    // Baseline 0 is the one the real part is drawn on.
    computeSixteenWaveImaginaryRow(SixteenWaveParameters, scale, t, sixteenWaveBaseline[0], row);
}

unsigned sixteenWaveThread(void*) {
    // Pens pair with curves by index: red for the real part in row set 0, blue for the density in
    // row set 1.
    const raster::Pen pens[sixteenWaveCurves] = {draw::Palette.penRed1, draw::Palette.penBlue1};
    draw::Curve* const order[sixteenWaveCurves] = {&curves[0], &curves[1]};
    // Filled by position, so the entries must keep the field order of ScaledScenes.
    const ScaledScenes demo = {&sixteenWaveLayout,
                               &SixteenWaveParameters.horizontalScale,
                               &SixteenWaveParameters.timeStep,
                               drawSixteenWaveScene,
                               computeSixteenWaveFrame,
                               order,
                               pens,
                               sixteenWaveCurves,
                               showSixteenWaveEnergies,
                               sixteenWaveExpectationsNow,
                               sixteenWaveImaginary};
    // The table points to the local pens and order, which stay alive because this call returns
    // only when the run stops.
    return runScaledScenes(demo);
}

}  // namespace mv::free
