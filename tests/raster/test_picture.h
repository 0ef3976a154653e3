// A plain picture of 32-bit 0xFFRRGGBB pixels, rows exactly as long as the picture is wide, for
// the rasterizers' tests: what the toolkit's 32-bit RGB image gave them, without the toolkit.
#pragma once
#include <cstdint>
#include <vector>

#include "raster/line_rasterizer.h"
#include "raster/pixel_block.h"

namespace mv::raster {

struct TestPicture {
    static constexpr std::uint32_t black = 0xFF000000u;

    TestPicture(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, black) {}

    PixelTarget target(CurveStepOffsets* offsets = nullptr, ScaledStepOffsets* scaledSteps = nullptr) {
        return PixelTarget{pixels.data(), width, width, height, offsets, scaledSteps};
    }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Any colour but black (the alpha byte aside, as the toolkit's RGB images compare).
    bool lit(int x, int y) const { return (at(x, y) & 0xFFFFFFu) != 0; }
    void fill(std::uint32_t value) { pixels.assign(pixels.size(), value); }

    int width, height;
    std::vector<std::uint32_t> pixels;
};

// Whether a block of the canvas's pixels shows the picture's colours, pixel for pixel (alpha aside).
inline bool sameColours(const PixelBlock& block, const TestPicture& picture) {
    if (block.width != picture.width || block.height != picture.height) return false;
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x) {
            const std::uint32_t word =
                argbWord(block.order, block.pixels[static_cast<std::size_t>(y) * block.stride + x]);
            if ((word & 0xFFFFFFu) != (picture.at(x, y) & 0xFFFFFFu)) return false;
        }
    return true;
}

}  // namespace mv::raster
