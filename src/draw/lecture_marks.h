// What the picture shows on a teacher's request, beside its fixed captions: the sign of a pause
// and lines of numbers that replace their previous text. Drawn in the canvas's current font
// and colours unless a font is given; nothing here touches the curves' bands.
#pragma once
#include "raster/canvas.h"

namespace mv::draw {

// Shows "paused" at (x, y), or paints its place black again.
void drawPauseSign(raster::Canvas& dc, int x, int y, bool shown);

// A line of numbers at a fixed place that is redrawn only when its text changes: the old text's
// place is painted black first. small: fontSmall (fontLarge is selected again afterwards).
struct CanvasLabel {
    int x = 0, y = 0;
    bool small = false;
    char shown[48] = {};
    int shownWidth = 0;
};
// After the canvas was cleared: nothing of the label is on it.
inline void forgetLabel(CanvasLabel& label) {
    label.shown[0] = '\0';
    label.shownWidth = 0;
}
// An empty text only clears.
void updateLabel(raster::Canvas& dc, CanvasLabel& label, const char* text);
constexpr int smallTextHeight = 16;
// A fixed caption in fontSmall; fontLarge is selected again afterwards.
void drawSmallCaption(raster::Canvas& dc, int x, int y, const char* text);

// A position and its spread shown under a horizontal line at row y: a bar from left to right
// with short end ticks two rows below the line and a taller mark at the centre. Drawn in a colour
// no curve of the pictures uses; erased by drawing the same lines again in black, before the
// curves are redrawn, so that no curve drawn since loses a pixel to it.
struct SpreadMark {
    bool shown = false;
    int left = 0, centre = 0, right = 0, y = 0;
};
// After the canvas was cleared: nothing of the mark is on it.
inline void forgetSpreadMark(SpreadMark& mark) { mark.shown = false; }
void drawSpreadMark(raster::Canvas& dc, SpreadMark& mark, int left, int centre, int right, int y);
void eraseSpreadMark(raster::Canvas& dc, SpreadMark& mark);
// The mark's colour, for tests that find it.
constexpr platform::Rgb spreadMarkColour = platform::rgb(255, 236, 0);

// The pen of the imaginary part (key I): two pixels wide, like the real part, in a colour no
// other curve of the pictures uses.
constexpr platform::Rgb imaginaryPartColour = platform::rgb(110, 200, 255);
raster::Pen imaginaryPartPen();
// One pixel wide, beside the free particles' real part.
raster::Pen thinImaginaryPartPen();

// The time with one decimal, "t = 20.9 fs", shown beside the readout with the numbers.
void formatDecimalTime(char (&buffer)[48], double timeFs);

// Energy with three significant digits and its unit, as "0.0305 eV" or "1.23 eV"; below
// 0.01 eV in meV, as "7.25 meV"; two digits where three would make the text longer than
// maximumEnergyTextLength characters ("-0.025 eV").
constexpr int maximumEnergyTextLength = 9;
void formatElectronVolts(char (&buffer)[24], double energy);

}  // namespace mv::draw
