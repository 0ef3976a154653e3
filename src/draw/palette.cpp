#include "draw/palette.h"

namespace mv {

PaletteRecord Palette;

void createPalette() {
    if (paletteExists()) return;
    Palette.penOrange2 = createPen(2, rgb(255, 160, 80));
    Palette.penRed1 = createPen(1, rgb(255, 15, 15));
    Palette.penGreen2 = createPen(2, rgb(15, 255, 15));
    Palette.penBlue1 = createPen(1, rgb(13, 10, 255));
    Palette.penViolet2 = createPen(2, rgb(170, 15, 255));
    Palette.penLightGrey1 = createPen(1, rgb(221, 221, 221));
    Palette.penDarkGrey1 = createPen(1, rgb(85, 85, 85));
    Palette.penTurquoise1 = createPen(1, rgb(0, 224, 192));
    Palette.penBlackB = createPen(2, rgb(0, 0, 0));
    Palette.fontLarge = createFont("Times New Roman", 24, false);
    Palette.fontSmall = createFont("Times New Roman", 16, false);
    Palette.fontSymbol = createFont("Symbol", 24, true);
    Palette.brushGreen = createBrush(rgb(15, 255, 15));
    Palette.brushLightGrey = createBrush(rgb(221, 221, 221));
    Palette.brushBlack = createBrush(rgb(0, 0, 0));
}

void releasePalette() {
    for (Pen* p : {&Palette.penOrange2, &Palette.penRed1, &Palette.penGreen2, &Palette.penBlue1,
                   &Palette.penViolet2, &Palette.penLightGrey1, &Palette.penDarkGrey1, &Palette.penTurquoise1,
                   &Palette.penBlackB}) {
        deletePen(*p);
        *p = nullptr;
    }
    for (Font* f : {&Palette.fontLarge, &Palette.fontSmall, &Palette.fontSymbol}) {
        deleteFont(*f);
        *f = nullptr;
    }
    for (Brush* b : {&Palette.brushGreen, &Palette.brushLightGrey, &Palette.brushBlack}) {
        deleteBrush(*b);
        *b = nullptr;
    }
}

bool paletteExists() { return Palette.penOrange2 != nullptr; }

}  // namespace mv
