// Export of every K-th frame of a headless run as an animated GIF and/or a PNG sequence. Every
// file is written through OutputFile: complete and flushed under its name, or not at all.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/recording_dialog.h"
#include "gif_encoding.h"
#include "output_file.h"
#include "platform/canvas.h"

namespace mv {

// A file-name pattern with exactly one integer conversion (%d, %5d, %05d) and no other
// conversion but %%: anything else could read arguments that are not there.
bool isValidFramePattern(const std::string& pattern);
// The pattern's name for frame number index (the pattern must be valid).
std::string frameFileName(const std::string& pattern, int index);

struct AnimationExport {
    int every = 1;
    std::string gifPath;
    std::string pngPattern;
    int exported = 0;
    std::string error;

    // 25 frames a second: each exported frame stays 4 hundredths of a second.
    static constexpr int delayCentiseconds = 4;

    bool active() const { return !gifPath.empty() || !pngPattern.empty(); }
    // Creates the GIF (under a temporary name) for pictures of width x height device pixels.
    bool begin(int width, int height);
    // HeadlessRun::onFrame: runs on the animation thread after each frame. After a failure it
    // posts STOP, so that the run ends soon.
    static void onFrame(int frame, Canvas& canvas, RecordingDialog& panel, void* context);
    // Completes the files; false (and error) when anything failed.
    bool finish();

private:
    bool exportFrame(Canvas& canvas);
    OutputFile gif_;
    GifFrameEncoder gifEncoder_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> bytes_;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};

}  // namespace mv
