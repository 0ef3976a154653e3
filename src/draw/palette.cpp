/*
 * Owns the one shared record of drawing handles, fills it and empties it again. The handle of the
 * first pen stands for the whole set: while it is non-null createPalette does nothing, and
 * releasePalette puts every handle back to null so that a later createPalette builds the set anew.
 * Code that copies a handle out of the record must stop using it before the release.
 */
#include "draw/palette.h"

namespace mv::draw {

PaletteRecord Palette;

void createPalette() {
    // Without this return a second call would overwrite live handles, and releasePalette could no
    // longer reach the first set to delete it.
    if (paletteExists()) return;
    Palette.penOrange2 = platform::createPen(2, platform::rgb(255, 160, 80));
    Palette.penRed1 = platform::createPen(1, platform::rgb(255, 15, 15));
    Palette.penGreen2 = platform::createPen(2, platform::rgb(15, 255, 15));
    Palette.penBlue1 = platform::createPen(1, platform::rgb(13, 10, 255));
    Palette.penViolet2 = platform::createPen(2, platform::rgb(170, 15, 255));
    Palette.penLightGrey1 = platform::createPen(1, platform::rgb(221, 221, 221));
    Palette.penDarkGrey1 = platform::createPen(1, platform::rgb(85, 85, 85));
    Palette.penTurquoise1 = platform::createPen(1, platform::rgb(0, 224, 192));
    Palette.penBlackB = platform::createPen(2, platform::rgb(0, 0, 0));
    Palette.fontLarge = platform::createFont("Times New Roman", 24, false);
    Palette.fontSmall = platform::createFont("Times New Roman", 16, false);
    Palette.fontSymbol = platform::createFont("Symbol", 24, true);
    Palette.brushGreen = platform::createBrush(platform::rgb(15, 255, 15));
    Palette.brushLightGrey = platform::createBrush(platform::rgb(221, 221, 221));
    Palette.brushBlack = platform::createBrush(platform::rgb(0, 0, 0));
}

void releasePalette() {
    // The list holds addresses of the record's fields, so the null is written into Palette itself
    // and not into a copy. A pen added to the record must be added here too.
    for (platform::Pen* p : {&Palette.penOrange2, &Palette.penRed1, &Palette.penGreen2, &Palette.penBlue1,
                   &Palette.penViolet2, &Palette.penLightGrey1, &Palette.penDarkGrey1, &Palette.penTurquoise1,
                   &Palette.penBlackB}) {
        platform::deletePen(*p);
        *p = nullptr;
    }
    for (platform::Font* f : {&Palette.fontLarge, &Palette.fontSmall, &Palette.fontSymbol}) {
        platform::deleteFont(*f);
        *f = nullptr;
    }
    for (platform::Brush* b : {&Palette.brushGreen, &Palette.brushLightGrey, &Palette.brushBlack}) {
        platform::deleteBrush(*b);
        *b = nullptr;
    }
}

bool paletteExists() { return Palette.penOrange2 != nullptr; }

}  // namespace mv::draw
