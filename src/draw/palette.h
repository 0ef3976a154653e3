// The fixed set of pens, fonts and brushes created with the main window and released with it.
#pragma once
#include "platform/canvas.h"

namespace mv::draw {

struct PaletteRecord {
    platform::Pen penOrange2 = nullptr;
    platform::Pen penRed1 = nullptr;
    platform::Pen penGreen2 = nullptr;
    platform::Pen penBlue1 = nullptr;
    platform::Pen penViolet2 = nullptr;
    platform::Pen penLightGrey1 = nullptr;
    platform::Pen penDarkGrey1 = nullptr;
    platform::Pen penTurquoise1 = nullptr;
    platform::Pen penBlackB = nullptr;
    platform::Font fontLarge = nullptr;
    platform::Font fontSmall = nullptr;
    platform::Font fontSymbol = nullptr;
    platform::Brush brushGreen = nullptr;
    platform::Brush brushLightGrey = nullptr;
    platform::Brush brushBlack = nullptr;
};

extern PaletteRecord Palette;

// Creates the fifteen objects in the order of the record; releases them all.
void createPalette();
void releasePalette();
bool paletteExists();

// Colours the drawing code sets as text colours.
constexpr platform::Rgb textGreen = platform::rgb(15, 255, 15);
constexpr platform::Rgb textLightGrey = platform::rgb(221, 221, 221);
constexpr platform::Rgb black = platform::rgb(0, 0, 0);

}  // namespace mv::draw
