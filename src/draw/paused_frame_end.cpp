/*
 * Repeats run::frameEnd while it reports a pause beginning or ending, drawing and presenting the
 * sign each time; the updated pauseShown goes into the next call, and other results return.
 */
#include "draw/paused_frame_end.h"

#include "draw/lecture_marks.h"
#include "raster/display.h"

namespace mv::draw {

run::FrameEnd frameEndShowingPause(raster::Canvas& dc, bool waitsForStart, int pauseX, int pauseY, bool& pauseShown) {
    for (;;) {
        const run::FrameEnd end = run::frameEnd(waitsForStart, pauseShown);
        if (end != run::FrameEnd::showPause && end != run::FrameEnd::hidePause) return end;
        pauseShown = end == run::FrameEnd::showPause;
        drawPauseSign(dc, pauseX, pauseY, pauseShown);
        raster::presentFrame(dc);
    }
}

}  // namespace mv::draw
