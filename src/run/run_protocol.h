// Launching, steering and ending a Demonstration run. Two implementations, one per build, each its
// own library that the build names explicitly (src/run/CMakeLists.txt): mv_run_threads, an
// animation thread beside the main thread (run_protocol.cpp, auto_reset_event.cpp; a headless
// run's thread start gate comes from the installed backend record), and mv_run_page, the page's
// one thread, which runs the routine inside its panel (src/web/web_run_protocol.cpp,
// page_auto_reset_event.cpp).
#pragma once
#include <cstdint>

#include "platform/dialog.h"
#include "platform/modal_dialog.h"

namespace mv::run {

// An animation thread routine: takes an argument it ignores, returns 1 when it ends.
using ThreadRoutine = unsigned (*)(void* unused);

struct AnimationEntry {
    ThreadRoutine routine;
    // Demonstrations that wait for START: the thread's first actions (awaitingStart set,
    // startEvent created) are done by the launcher before the thread starts, so that the panel
    // can never act on START or STOP before they exist.
    bool waitsForStart;
};

// Clears stopRequested, prepares what the thread must find, starts the thread a little below
// the user interface's priority and returns at once.
void startAnimationThread(const AnimationEntry& entry);

// How many animation threads have been started, and how many have finished their routine,
// since the program began: after a run has been joined the two are equal.
struct AnimationThreadCounts {
    std::uint32_t started;
    std::uint32_t ended;
};
AnimationThreadCounts animationThreadCounts();

// What the main window does for a Demonstration command: start the thread, run the panel
// modally, then wait for the thread to end.
void runDemonstration(const AnimationEntry& entry, int dialogId, platform::DialogProcedure panelProcedure);

// Panel commands shared by all control panels.
// STOP: stopRequested true; with START also release a thread that waits; end the dialog with 1.
void panelStop(platform::DialogHost& dialog, bool panelHasStart);
// START: awaitingStart false, signal startEvent.
void panelStart();

// The thread side: called after each frame. Waits for START when the Demonstration waits and
// awaitingStart is set; returns true when the run is to end.
bool frameEndsRun(bool waitsForStart);
// The thread's wait for its panel, for START (forStart) or while paused; it returns after any
// signal of the panel, and the thread looks at the flags again.
void waitForPanel(bool forStart);
// The thread's end: stopRequested false; a waiting Demonstration closes its startEvent.
unsigned endAnimationThread(bool waitsForStart);

}  // namespace mv::run
