// Text on the desktop: the toolkit's painter draws it into the canvas's own pixels, unsmoothed and
// fully hinted, so that the picture keeps its few colours and exports losslessly.
#pragma once
#include "desktop/interface_names.h"

#include <QFont>
#include <QImage>

#include "raster/canvas.h"
#include "raster/text_renderer.h"

namespace mv::desktop {

// The one text renderer of the desktop, installed with the backend.
raster::TextRenderer& qtTextRenderer();

// The toolkit's font behind a font object and the baseline's offset from the top of its cell
// (tests that draw the expected glyphs themselves).
QFont qtFont(raster::Font font);
int fontAscent(raster::Font font);

// The canvas's pixels as a toolkit image (no copy); read it only while holding canvas.mutex().
QImage canvasImage(const raster::Canvas& canvas);

}  // namespace mv::desktop
