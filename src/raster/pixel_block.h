// A block of 32-bit pixels as the canvas keeps them: rows of `stride` words, `width` used, in
// the byte order of whoever shows them.
#pragma once
#include <cstdint>

namespace mv::raster {

enum class PixelOrder {
    xrgb,  // 0xFFRRGGBB words: the desktop toolkit's 32-bit RGB image
    xbgr,  // 0xFFBBGGRR words, bytes red, green, blue, alpha: the browser's 2D canvas
};

// How the canvas lays its pixels out: the order, and whether rows are padded for the caches
// (the desktop) or exactly as long as the picture (the page hands the rows on as they are).
struct PixelFormat {
    PixelOrder order = PixelOrder::xrgb;
    bool paddedRows = true;
};
inline constexpr PixelFormat desktopPixels{PixelOrder::xrgb, true};
inline constexpr PixelFormat pagePixels{PixelOrder::xbgr, false};

struct PixelBlock {
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    PixelOrder order = PixelOrder::xrgb;
};

// An opaque colour as a pixel word of that order.
constexpr std::uint32_t pixelWord(PixelOrder order, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return order == PixelOrder::xrgb ? 0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b
                                     : 0xFF000000u | std::uint32_t{b} << 16 | std::uint32_t{g} << 8 | r;
}
// A pixel word of that order as 0xAARRGGBB.
constexpr std::uint32_t argbWord(PixelOrder order, std::uint32_t word) {
    return order == PixelOrder::xrgb ? word : (word & 0xFF00FF00u) | (word >> 16 & 0xFFu) | (word & 0xFFu) << 16;
}

}  // namespace mv::raster
