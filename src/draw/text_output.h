// Captions and numbers on the canvas.
#pragma once
#include "raster/canvas.h"

namespace mv::draw {

// Draws a caption literal trimmed of trailing blanks; returns its width in the current font.
void drawCaption(raster::Canvas& dc, int x, int y, const char* literal);
int captionWidth(raster::Canvas& dc, const char* literal);
// Integer in a right-aligned field of the given width (3 for ticks, 6 for the time), leading
// blanks drawn.
void drawCanvasInteger(raster::Canvas& dc, int x, int y, int value, int fieldWidth);

// Scene start: clear the client area with brushBlack, text green, transparent, fontLarge.
void beginScene(raster::Canvas& dc);
// Before the first frame: black background, opaque, so redrawn numbers cover the old ones.
void prepareOpaqueNumbers(raster::Canvas& dc);

}  // namespace mv::draw
