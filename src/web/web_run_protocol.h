// What the browser edition's dialog runner needs of its run protocol.
#pragma once
#include "run/run_protocol.h"

namespace mv::web {

// The routine of the Demonstration just launched (nullptr when none); taken once, by the panel
// that runs it after opening.
run::ThreadRoutine takeStartedRoutine();
// Runs it to its end on the page's thread, counted as an animation thread.
void runStartedRoutine(run::ThreadRoutine routine);

}  // namespace mv::web
