// Text is the one thing our own pixels do not draw themselves: each backend draws it into them
// (the desktop with its toolkit's painter, the page with the browser's canvas text in the
// shipped fonts). Fonts are the backend's, named by a number; the canvas keeps one text surface
// over its pixel memory for as long as that memory lives, so that drawing a text on the frame
// path sets nothing up.
#pragma once
#include <cstdint>
#include <memory>

#include "raster/pixel_block.h"

namespace mv::raster {

class TextSurface {
public:
    virtual ~TextSurface() = default;
    // Draws the text (UTF-16) in the font with the top-left corner of its first character cell
    // at device pixel (x, y), over a box of the background colour when one is given (opaque
    // background mode); colours are pixel words in the block's order. Returns the text's advance
    // width in device pixels.
    virtual int drawText(int font, int x, int y, const char16_t* text, int length, std::uint32_t colour,
                         const std::uint32_t* background) = 0;
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // A font of the face whose character cell (ascent plus descent) is cellHeight device pixels
    // tall; symbol: the classic symbol face's Greek letters and signs. Gives the baseline's
    // offset from the top of the cell. The same arguments give the same font.
    virtual int createFont(const char* face, int cellHeight, bool symbol, int* ascent) = 0;
    virtual int textWidth(int font, const char16_t* text, int length) = 0;
    virtual std::unique_ptr<TextSurface> surface(const PixelBlock& pixels) = 0;
};

// The installed backend's text renderer (platform/backend.h); without one (plain tests of the
// pixels) fonts have their cell height and texts draw nothing.
TextRenderer* textRenderer();

}  // namespace mv::raster
