// Export of every K-th frame of a headless run as an animated GIF and/or a PNG sequence. The
// animation thread only copies each exported frame; the frames are compressed on a pool of
// threads and written in order (ordered_frame_pool). The GIF is written through OutputFile and the
// PNG sequence through FrameSequence: each complete and flushed under its names, or not at all.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gif_encoding.h"
#include "ordered_frame_pool.h"
#include "output_file.h"
#include "png_encoding.h"
#include "raster/canvas.h"
#include "run/dialog_model.h"

namespace mv {

// A file-name pattern with exactly one integer conversion (%d, %5d, %05d) and no other
// conversion but %%: anything else could read arguments that are not there.
bool isValidFramePattern(const std::string& pattern);
// The pattern's name for frame number index (the pattern must be valid).
std::string frameFileName(const std::string& pattern, int index);
// Why a pattern cannot name a PNG sequence (an empty string when it can): it needs one integer
// conversion, in the file's name rather than in a folder's (every frame lies in one folder).
std::string checkFramePattern(const std::string& pattern);
// Whether name is the name the file-name pattern namePattern (a valid pattern's last part) gives
// one of the frames 0 .. last.
bool isFrameName(const std::string& namePattern, const std::string& name, int last);

struct AnimationExport {
    int every = 1;
    std::string gifPath;
    OutputTarget gifTarget;  // gifPath resolved (resolveOutput); begin resolves it when it is not
    std::string pngPattern;
    int jobs = 1;  // compressing threads
    int exported = 0;
    std::string error;

    // 25 frames a second: each exported frame stays 4 hundredths of a second.
    static constexpr int delayCentiseconds = 4;

    bool active() const { return !gifPath.empty() || !pngPattern.empty(); }
    // Creates the GIF and the PNG sequence's folder (under temporary names) for pictures of width x height device
    // pixels and starts the compressing threads.
    bool begin(int width, int height);
    // HeadlessRun::onFrame: runs on the animation thread after each frame. After a failure it
    // posts STOP, so that the run ends soon.
    static void onFrame(int frame, raster::Canvas& canvas, run::DialogModel& panel, void* context);
    // Waits for the last frame to be written and completes the files; false (and error) when
    // anything failed.
    bool finish();

private:
    std::string encode(int worker, OrderedFramePool::Slot& slot, const OrderedFramePool::Slot* previous);
    std::string write(OrderedFramePool::Slot& slot);
    OutputFile gif_;
    FrameSequence sequence_;
    std::vector<GifFrameEncoder> gifEncoders_;  // one per worker
    std::vector<PngEncoder> pngEncoders_;       // one per worker
    std::unique_ptr<OrderedFramePool> pool_;
    int width_ = 0, height_ = 0;
    bool failed_ = false;
};

}  // namespace mv
