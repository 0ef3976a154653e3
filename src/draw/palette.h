// The fixed set of pens, fonts and brushes created with the main window and released with it.
#pragma once
#include "raster/canvas.h"

namespace mv::draw {

struct PaletteRecord {
    raster::Pen penOrange2 = nullptr;
    raster::Pen penRed1 = nullptr;
    raster::Pen penGreen2 = nullptr;
    raster::Pen penBlue1 = nullptr;
    raster::Pen penViolet2 = nullptr;
    raster::Pen penLightGrey1 = nullptr;
    raster::Pen penDarkGrey1 = nullptr;
    raster::Pen penTurquoise1 = nullptr;
    raster::Pen penBlackB = nullptr;
    raster::Font fontLarge = nullptr;
    raster::Font fontSmall = nullptr;
    raster::Font fontSymbol = nullptr;
    raster::Brush brushGreen = nullptr;
    raster::Brush brushLightGrey = nullptr;
    raster::Brush brushBlack = nullptr;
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
