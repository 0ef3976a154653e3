/*
 * Puts captions and numbers on a raster canvas in whatever font and colours beginScene or
 * prepareOpaqueNumbers last left current.
 */
#include "draw/text_output.h"

#include "draw/number_format.h"
#include "draw/palette.h"

namespace mv::draw {

void drawCaption(raster::Canvas& dc, int x, int y, const char* literal) {
    // captionLength gives the length here and in captionWidth, so the measured width matches the
    // drawn text.
    dc.textOut(x, y, literal, captionLength(literal));
}

int captionWidth(raster::Canvas& dc, const char* literal) { return dc.textExtent(literal, captionLength(literal)).cx; }

void drawCanvasInteger(raster::Canvas& dc, int x, int y, int value, int fieldWidth) {
    // Six characters hold the time's field; a wider fieldWidth needs a larger buffer.
    char buffer[6];
    const int length = formatCanvasInteger(buffer, value, fieldWidth);
    dc.textOut(x, y, buffer, length);
}

void beginScene(raster::Canvas& dc) {
    dc.fillRect(dc.clientRect(), Palette.brushBlack);
    dc.setTextColour(textGreen);
    dc.setBackgroundMode(raster::BackgroundMode::transparent);
    dc.selectFont(Palette.fontLarge);
}

void prepareOpaqueNumbers(raster::Canvas& dc) {
    dc.setBackgroundColour(black);
    dc.setBackgroundMode(raster::BackgroundMode::opaque);
}

}  // namespace mv::draw
