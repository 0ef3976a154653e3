// A picture as the bytes of a PNG file, made in memory so that the caller can write them with
// every write checked (and on any thread: each call works on its own data).
#pragma once
#include <cstdint>
#include <vector>

namespace mv::platform {

// pixels: width * height words 0xFFRRGGBB, row by row. Replaces the contents of out.
bool encodePng(const std::uint32_t* pixels, int width, int height, std::vector<std::uint8_t>& out);

}  // namespace mv::platform
