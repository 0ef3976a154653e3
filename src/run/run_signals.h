// The flag side of a run, the same whether the routine runs on its own thread (the desktop) or
// on the page's one thread (the browser edition): what a launch prepares and what STOP does.
#pragma once
#include "run/run_protocol.h"

namespace mv::run {

// Clears stopRequested and the lecture controls; for a Demonstration that waits for START,
// sets awaitingStart and creates startEvent.
void prepareRun(const AnimationEntry& entry);
// STOP's effect on the routine: the stop first, then the release of one that holds in a pause or
// waits for START.
void stopRun(bool waitsForStart);

}  // namespace mv::run
