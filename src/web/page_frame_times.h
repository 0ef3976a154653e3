// The page's bookkeeping of the frames it shows: how many (the browser tests wait on the count)
// and what each cost, for the benchmark of the program's page (bench/web_bench.mjs), which reads
// both through the module's entry points mv_web_frames_shown, mv_web_frame_time_count and
// mv_web_frame_time.
#pragma once

namespace mv::web {

// Called once a frame has been handed to the page's canvas.
void noteFrameShown();

}  // namespace mv::web
