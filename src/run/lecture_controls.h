// What a teacher steers beyond the panel's bars while a Demonstration runs: pause and single
// steps, the numbers shown on request, and the rebuild of the picture at the time it shows.
// The panel side writes the flags and nudges the thread; the thread side, after each frame,
// learns whether to go on, to stop, to hold, or to redraw what it shows.
#pragma once
#include <atomic>
#include <cstdint>

namespace mv::run {

struct LectureControlsRecord {
    std::atomic<std::int32_t> pauseRequested{0};    // the thread holds after its frame
    std::atomic<std::int32_t> stepRequested{0};     // one more frame while paused
    std::atomic<std::int32_t> redrawRequested{0};   // rebuild the picture at the same time
    std::atomic<std::int32_t> showNumbers{0};       // energies and the amplitude sum; kept between runs
    std::atomic<std::int32_t> showExpectations{0};  // <x>, <p>, their spreads and <E>; kept between runs
    std::atomic<std::int32_t> showImaginary{0};     // the imaginary part beside the real part; kept between runs
    // Bookkeeping of the thread, read by the panel and by tests.
    std::atomic<std::int32_t> holding{0};     // waiting in a pause
    std::atomic<std::int32_t> sceneFrame{0};  // index of the last frame drawn in its scene
};

extern LectureControlsRecord LectureControls;

// The panel side. Each change wakes a thread that holds or waits for START.
void togglePause();
void requestStep();
void toggleNumbers();
void toggleExpectations();
void toggleImaginary();
// While the thread waits for START after frame 0: frame 0 is drawn again from the amplitudes
// as they are now. Does nothing once the animation runs.
void redrawWhileAwaitingStart();
// Wakes a holding thread (STOP uses it too).
void wakeHoldingThread();
// The window cleared the picture (a new size or scale): a thread that holds in a pause or waits
// for START draws its picture again at the time it shows; a running one does so by itself.
void redrawHeldPicture();

// The run protocol: a new run starts unpaused with nothing pending (the numbers stay as they are).
void resetLectureControlsForRun();

// The thread side, after each frame has been presented.
enum class FrameEnd {
    next,       // draw the next frame
    stop,       // the run ends
    redraw,     // draw the picture again at the same time (from its scene start)
    showPause,  // the pause began: show that it holds
    hidePause,  // it ended: take the sign away
};
// pauseShown: whether the thread shows the pause sign now. Blocks while paused and while
// waiting for START (waitsForStart), returns when there is something to do.
FrameEnd frameEnd(bool waitsForStart, bool pauseShown);
// The wait of a paused thread, which every change above ends (the run protocol's waitForPanel).
void waitHoldEvent();
// For a picture's own start (frame 0 of a scene or cycle): a redraw asked before it is done by it.
void takeRedrawRequest();

inline bool imaginaryShown() { return (LectureControls.showImaginary.load(std::memory_order_relaxed) & 1) != 0; }
inline bool expectationsShown() { return (LectureControls.showExpectations.load(std::memory_order_relaxed) & 1) != 0; }
inline bool numbersShown() { return (LectureControls.showNumbers.load(std::memory_order_relaxed) & 1) != 0; }

}  // namespace mv::run
