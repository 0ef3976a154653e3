/*
 * Holds the shared drawing objects in one global record, which createPalette fills and
 * releasePalette empties. Code that selects these pens, fonts and brushes must run between the two
 * calls, since outside them the handles are null.
 */
#include "draw/palette.h"

namespace mv::draw {

PaletteRecord Palette;

void createPalette() {
    // A second call would overwrite handles that are still in use, and releasePalette could no
    // longer delete the first set.
    if (paletteExists()) return;
    Palette.penOrange2 = raster::createPen(2, platform::rgb(255, 160, 80));
    Palette.penRed1 = raster::createPen(1, platform::rgb(255, 15, 15));
    Palette.penGreen2 = raster::createPen(2, platform::rgb(15, 255, 15));
    Palette.penBlue1 = raster::createPen(1, platform::rgb(13, 10, 255));
    Palette.penViolet2 = raster::createPen(2, platform::rgb(170, 15, 255));
    Palette.penLightGrey1 = raster::createPen(1, platform::rgb(221, 221, 221));
    Palette.penDarkGrey1 = raster::createPen(1, platform::rgb(85, 85, 85));
    Palette.penTurquoise1 = raster::createPen(1, platform::rgb(0, 224, 192));
    // As wide as the widest coloured pens here, so an erase stroke along the same points covers
    // theirs.
    Palette.penBlackB = raster::createPen(2, platform::rgb(0, 0, 0));
    Palette.fontLarge = raster::createFont("Times New Roman", 24, false);
    Palette.fontSmall = raster::createFont("Times New Roman", 16, false);
    Palette.fontSymbol = raster::createFont("Symbol", 24, true);
    Palette.brushGreen = raster::createBrush(platform::rgb(15, 255, 15));
    Palette.brushLightGrey = raster::createBrush(platform::rgb(221, 221, 221));
    Palette.brushBlack = raster::createBrush(platform::rgb(0, 0, 0));
}

void releasePalette() {
    for (raster::Pen* p :
         {&Palette.penOrange2, &Palette.penRed1, &Palette.penGreen2, &Palette.penBlue1, &Palette.penViolet2,
          &Palette.penLightGrey1, &Palette.penDarkGrey1, &Palette.penTurquoise1, &Palette.penBlackB}) {
        raster::deletePen(*p);
        *p = nullptr;
    }
    for (raster::Font* f : {&Palette.fontLarge, &Palette.fontSmall, &Palette.fontSymbol}) {
        raster::deleteFont(*f);
        *f = nullptr;
    }
    for (raster::Brush* b : {&Palette.brushGreen, &Palette.brushLightGrey, &Palette.brushBlack}) {
        raster::deleteBrush(*b);
        *b = nullptr;
    }
}

// One pen can answer for the whole record because the handles are set together and reset to null
// together.
bool paletteExists() { return Palette.penOrange2 != nullptr; }

}  // namespace mv::draw
