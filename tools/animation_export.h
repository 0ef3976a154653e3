// Export of every K-th frame of a headless run as an animated GIF and/or a PNG sequence.
#pragma once
#include <string>
#include <vector>

#include "run/recording_dialog.h"
#include "gif_writer.h"
#include "platform/canvas.h"

namespace mv {

// A file-name pattern with exactly one integer conversion (%d, %5d, %05d) and no other
// conversion but %%: anything else could read arguments that are not there.
bool isValidFramePattern(const std::string& pattern);

struct AnimationExport {
    int every = 1;
    std::string gifPath;
    std::string pngPattern;
    int exported = 0;
    std::string error;

    // 25 frames a second: each exported frame stays 4 hundredths of a second.
    static constexpr int delayCentiseconds = 4;

    bool active() const { return !gifPath.empty() || !pngPattern.empty(); }
    bool begin(const Canvas& canvas);
    // HeadlessRun::onFrame: runs on the animation thread after each frame.
    static void onFrame(int frame, Canvas& canvas, RecordingDialog& panel, void* context);
    bool finish();

private:
    GifWriter gif_;
    std::vector<std::uint32_t> pixels_;
    bool failed_ = false;
};

}  // namespace mv
