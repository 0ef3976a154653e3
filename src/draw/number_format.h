// The fixed number formats of the canvas and the panels. Canvas numbers keep their leading
// blanks (right-aligned fields); panel numbers are left-adjusted and trimmed.
#pragma once
#include <cstddef>

namespace mv::draw {

// Integer right-aligned in a field of the given width, written into a 6-character buffer padded
// with blanks (no terminator). Returns the length without trailing blanks.
int formatCanvasInteger(char (&buffer)[6], int value, int fieldWidth);

// Fixed-point, field width 6 with the given decimals, from the single-precision value; left-
// adjusted and trimmed into a terminated string (40-character buffer as the panels hold them).
struct PanelText {
    char text[41];
};
PanelText formatPanelNumber(float value, int decimals);

// A caption literal in its 100-character blank-filled buffer; returns the trimmed length.
int captionLength(const char* literal);

// True when a tick's integer-width-3 text has the digit 0 as its third character.
bool isMajorTick(int tickNumber);

}  // namespace mv::draw
