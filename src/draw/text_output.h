// Captions and numbers on the canvas.
#pragma once
#include "platform/canvas.h"

namespace mv {

// Draws a caption literal trimmed of trailing blanks; returns its width in the current font.
void drawCaption(Canvas& dc, int x, int y, const char* literal);
int captionWidth(Canvas& dc, const char* literal);
// Integer in a right-aligned field of the given width (3 for ticks, 6 for the time), leading
// blanks drawn.
void drawCanvasInteger(Canvas& dc, int x, int y, int value, int fieldWidth);

// Scene start: clear the client area with brushBlack, text green, transparent, fontLarge.
void beginScene(Canvas& dc);
// Before the first frame: black background, opaque, so redrawn numbers cover the old ones.
void prepareOpaqueNumbers(Canvas& dc);

}  // namespace mv
