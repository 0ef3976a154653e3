#include "web/page_frame_times.h"

#include <emscripten.h>

#include "web/page_wait.h"

namespace mv::web {

namespace {
int framesShown = 0;

// What each frame cost in the page, from the module's wake-up to the hand-over of the changed
// rectangles (computation, drawing, copy to the 2D canvas), in microseconds of the page's clock
// (which a page without cross-origin isolation coarsens; the benchmark takes the mean of many).
// Frame 0 and its set-up are left out; the first frames of the page's life are kept.
constexpr int frameTimeCapacity = 8192;
float frameTimes[frameTimeCapacity];
int frameTimeCount = 0;
}  // namespace

void noteFrameShown() {
    if (framesShown > 0 && frameTimeCount < frameTimeCapacity) {
        frameTimes[frameTimeCount++] = static_cast<float>((emscripten_get_now() - pageResumedAt()) * 1000.0);
    }
    ++framesShown;
}

}  // namespace mv::web

// Entry points for the page's tests and benchmark.
extern "C" {
EMSCRIPTEN_KEEPALIVE int mv_web_frames_shown() { return mv::web::framesShown; }
EMSCRIPTEN_KEEPALIVE int mv_web_frame_time_count() { return mv::web::frameTimeCount; }
EMSCRIPTEN_KEEPALIVE float mv_web_frame_time(int k) {
    return k >= 0 && k < mv::web::frameTimeCount ? mv::web::frameTimes[k] : 0.0f;
}
}
