#include "draw/text_output.h"

#include "draw/number_format.h"
#include "draw/palette.h"

namespace mv {

void drawCaption(Canvas& dc, int x, int y, const char* literal) {
    dc.textOut(x, y, literal, captionLength(literal));
}

int captionWidth(Canvas& dc, const char* literal) { return dc.textExtent(literal, captionLength(literal)).cx; }

void drawCanvasInteger(Canvas& dc, int x, int y, int value, int fieldWidth) {
    char buffer[6];
    const int length = formatCanvasInteger(buffer, value, fieldWidth);
    dc.textOut(x, y, buffer, length);
}

void beginScene(Canvas& dc) {
    dc.fillRect(dc.clientRect(), Palette.brushBlack);
    dc.setTextColour(textGreen);
    dc.setBackgroundMode(BackgroundMode::transparent);
    dc.selectFont(Palette.fontLarge);
}

void prepareOpaqueNumbers(Canvas& dc) {
    dc.setBackgroundColour(black);
    dc.setBackgroundMode(BackgroundMode::opaque);
}

}  // namespace mv
