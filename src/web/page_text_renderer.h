// Text in the browser edition: the page's canvas text in the shipped fonts, each character drawn
// once per font and kept as whole pixels, written into the canvas's own pixels.
#pragma once
#include "raster/text_renderer.h"

namespace mv::web {

raster::TextRenderer& pageTextRenderer();

}  // namespace mv::web
