/*
 * Runs the five-wave picture: fiveWaveThread bundles the layout, the parameter addresses and this
 * file's callbacks into a ScaledScenes record and leaves the loop to runScaledScenes. For a frame,
 * computeFiveWaveFrame fills the shared rows and passes them on to curves, which the scene loop
 * reaches through order. Curves, rows and labels are file-wide, so only one such thread can run at
 * a time.
 */
#include "free/five_wave_animation.h"
#include "free/free_imaginary_rows.h"

#include <cstdio>

#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "draw/segmented_redraw.h"
#include "free/curve_rows.h"
#include "free/five_wave_frame.h"
#include "free/scaled_scenes.h"

namespace mv::free {

const ScaledSceneLayout fiveWaveLayout{40, 660, 161, 700};

namespace {
draw::Curve curves[fiveWaveCurves];
FiveWaveRows rows;

// Each component's total energy right of the frame, level with its curve.
draw::CanvasLabel energyLabels[fiveWaveComponents];

// Total energy is kinetic plus potential: 1.2 eV over a potential of -2 reads as -0.8. A fresh
// call places the labels again; other calls pass just the new text.
void showFiveWaveEnergies(raster::Canvas& dc, bool fresh) {
    const float v = FiveWaveParameters.potentialEnergy.load(std::memory_order_relaxed);
    for (int j = 0; j < fiveWaveComponents; ++j) {
        draw::CanvasLabel& label = energyLabels[j];
        if (fresh) {
            draw::forgetLabel(label);
            label.x = freeEnergyLabelX;
            label.y = fiveWaveBaseline[j] - draw::smallTextHeight / 2;
            label.small = true;
        }
        char text[24];
        const float e = FiveWaveParameters.kineticEnergy[j].load(std::memory_order_relaxed);
        draw::formatElectronVolts(text, static_cast<double>(e) + static_cast<double>(v));
        draw::updateLabel(dc, label, text);
    }
}

void computeFiveWaveFrame(float scale, float t) {
    computeFiveWaveRows(FiveWaveParameters, scale, t, rows);
    setCurveRows(curves, rows, fiveWaveCurves);
}
}  // namespace

int drawFiveWaveScene(raster::Canvas& dc, float scale) { return drawScaledScene(dc, scale, fiveWaveLayout); }

// Adapters with the plain signatures ScaledScenes takes; they bind the global parameters and, for
// the imaginary row, the baseline of the summed real part (index 5, row 260).
static FreeExpectations fiveWaveExpectationsNow() { return fiveWaveExpectations(FiveWaveParameters); }
static void fiveWaveImaginary(float scale, float t, std::int32_t (&row)[states::gridPointCount]) {
    computeFiveWaveImaginaryRow(FiveWaveParameters, scale, t, fiveWaveBaseline[5], row);
}

unsigned fiveWaveThread(void*) {
    // Pens pair with curves by index: components green, the sum red, the density blue. They are
    // copied from the palette here, so it must be set up before the thread starts.
    const raster::Pen pens[fiveWaveCurves] = {draw::Palette.penGreen2, draw::Palette.penGreen2, draw::Palette.penGreen2,
                                              draw::Palette.penGreen2, draw::Palette.penGreen2, draw::Palette.penRed1,
                                              draw::Palette.penBlue1};
    draw::Curve* const order[fiveWaveCurves] = {&curves[0], &curves[1], &curves[2], &curves[3],
                                                &curves[4], &curves[5], &curves[6]};
    const ScaledScenes demo = {&fiveWaveLayout,
                               &FiveWaveParameters.horizontalScale,
                               &FiveWaveParameters.timeStep,
                               drawFiveWaveScene,
                               computeFiveWaveFrame,
                               order,
                               pens,
                               fiveWaveCurves,
                               showFiveWaveEnergies,
                               fiveWaveExpectationsNow,
                               fiveWaveImaginary};
    return runScaledScenes(demo);
}

}  // namespace mv::free
