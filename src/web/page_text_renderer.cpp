/*
 * Passes the raster layer's text calls on to the page's functions. The int that createFont returns
 * is the font that textWidth and a surface's drawText take later; a surface ties drawing to one
 * pixel block, while measuring needs none.
 */
#include "web/page_text_renderer.h"

// Page side (web/marovelin_library.js): font choice, text measure and drawing into the pixels.
extern "C" {
int mvWebCreateFont(const char* face, int cellHeight, int symbol, int* ascent);
int mvWebTextWidth(int font, const char16_t* text, int length);
int mvWebDrawText(int font, int x, int y, const char16_t* text, int length, std::uint32_t colour,
                  std::uint32_t background, int opaque, std::uint32_t* pixels, int width, int height);
}

namespace mv::web {

namespace {

// The page's rows are exactly as long as the picture (raster::pagePixels).
class PageTextSurface final : public raster::TextSurface {
public:
    explicit PageTextSurface(const raster::PixelBlock& block) : block_(block) {}
    int drawText(int font, int x, int y, const char16_t* text, int length, std::uint32_t colour,
                 const std::uint32_t* background) override {
        // The stride can stand for the width only while rows carry no padding. A null background
        // goes over as colour 0 with opaque 0, which keeps it distinct from a real background of
        // value 0.
        return mvWebDrawText(font, x, y, text, length, colour, background ? *background : 0, background != nullptr,
                             block_.pixels, block_.stride, block_.height);
    }

private:
    // The block is held by value, but the pixels it points to are not copied and must outlive the
    // surface.
    raster::PixelBlock block_;
};

class PageTextRenderer final : public raster::TextRenderer {
public:
    int createFont(const char* face, int cellHeight, bool symbol, int* ascent) override {
        return mvWebCreateFont(face, cellHeight, symbol ? 1 : 0, ascent);
    }
    int textWidth(int font, const char16_t* text, int length) override { return mvWebTextWidth(font, text, length); }
    std::unique_ptr<raster::TextSurface> surface(const raster::PixelBlock& pixels) override {
        return std::make_unique<PageTextSurface>(pixels);
    }
};

}  // namespace

raster::TextRenderer& pageTextRenderer() {
    static PageTextRenderer renderer;
    return renderer;
}

}  // namespace mv::web
