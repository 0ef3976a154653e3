// Streams frames into an animated GIF. Each frame gets its own colour table built from the colours
// it uses, so a picture of at most 256 colours (the program draws with a handful) is stored
// without loss.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GifFileType;

namespace mv {

class GifWriter {
public:
    GifWriter() = default;
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // delayCentiseconds: the time each frame stays on the screen; the animation loops forever.
    bool open(const std::string& path, int width, int height, int delayCentiseconds);
    // pixels: width * height words 0xAARRGGBB, row by row.
    bool addFrame(const std::uint32_t* pixels);
    bool close();

    int framesWritten() const { return frames_; }
    // Frames that had more than 256 colours and were mapped to the nearest of their first 256.
    int framesApproximated() const { return approximated_; }
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& what, int code);
    GifFileType* file_ = nullptr;
    int width_ = 0, height_ = 0, delay_ = 4, frames_ = 0, approximated_ = 0;
    std::string error_;
    std::vector<std::uint8_t> indices_;
};

}  // namespace mv
