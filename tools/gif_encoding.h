// The pieces of an animated GIF, each encoded on its own so that frames can be compressed on
// several threads and written in order: the header (screen description and the extension that
// makes viewers loop forever), one block per frame, and the trailer.
//
// A frame after the first stores only the rectangle in which it differs from the frame before,
// and in it the unchanged pixels as transparent; each frame stays in place under the next
// (disposal "do not dispose"), so a decoder shows exactly the frames given. Each block has its
// own colour table built from the colours it uses: a picture of at most 255 colours (the program
// draws with a handful) is stored without loss.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace mv {

constexpr std::uint8_t gifTrailer = 0x3B;

// Appends the header of a width x height animation to out; false and a reason on failure.
bool encodeGifHeader(int width, int height, std::vector<std::uint8_t>& out, std::string& error);

// Encodes frames of one size; keeps its working memory from frame to frame. One per thread.
class GifFrameEncoder {
public:
    // pixels and previous: width * height words 0xAARRGGBB, row by row; previous is the frame
    // shown before (nullptr for the first). delayCentiseconds: how long the frame stays.
    // Replaces the contents of out with the frame's block.
    bool encode(const std::uint32_t* pixels, const std::uint32_t* previous, int width, int height,
                int delayCentiseconds, std::vector<std::uint8_t>& out, std::string& error);
    // Whether the last frame had more colours than a table holds and was mapped to the nearest.
    bool approximated() const { return approximated_; }

private:
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint32_t> colours_;
    std::unordered_map<std::uint32_t, std::uint8_t> index_;
    bool approximated_ = false;
};

}  // namespace mv
