// The fixed set of pens, fonts and brushes created with the main window and released with it.
#pragma once
#include "platform/canvas.h"

namespace mv {

struct PaletteRecord {
    Pen penOrange2 = nullptr;
    Pen penRed1 = nullptr;
    Pen penGreen2 = nullptr;
    Pen penBlue1 = nullptr;
    Pen penViolet2 = nullptr;
    Pen penLightGrey1 = nullptr;
    Pen penDarkGrey1 = nullptr;
    Pen penTurquoise1 = nullptr;
    Pen penBlackB = nullptr;
    Font fontLarge = nullptr;
    Font fontSmall = nullptr;
    Font fontSymbol = nullptr;
    Brush brushGreen = nullptr;
    Brush brushLightGrey = nullptr;
    Brush brushBlack = nullptr;
};

extern PaletteRecord Palette;

// Creates the fifteen objects in the order of the record; releases them all.
void createPalette();
void releasePalette();
bool paletteExists();

// Colours the drawing code sets as text colours.
constexpr Rgb textGreen = rgb(15, 255, 15);
constexpr Rgb textLightGrey = rgb(221, 221, 221);
constexpr Rgb black = rgb(0, 0, 0);

}  // namespace mv
