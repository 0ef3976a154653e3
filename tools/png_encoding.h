// A picture as the bytes of a PNG file, made in memory (so that the caller writes it with every
// write checked) and on any thread. A picture of at most 256 colours (the program draws with a
// handful) is stored as an indexed image: a quarter of the data to compress, and lossless; one
// with more colours as 8-bit RGB.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace mv {

// Encodes pictures; keeps its working memory from picture to picture. One per thread.
class PngEncoder {
public:
    // pixels: width * height words 0xAARRGGBB (alpha ignored), row by row. Replaces the
    // contents of out; false and a reason on failure.
    bool encode(const std::uint32_t* pixels, int width, int height, std::vector<std::uint8_t>& out, std::string& error);

private:
    std::vector<std::uint8_t> rows_;  // filter byte and samples, row by row
    std::vector<std::uint8_t> packed_;
    std::vector<std::uint32_t> colours_;
    std::unordered_map<std::uint32_t, std::uint8_t> index_;
};

}  // namespace mv
