// What every benchmark run prints about its machine, so that a table of figures can name it:
// the processor's model, its cores and caches, and the instruction set the frame code runs on
// (Google Benchmark adds the clock, its own view of the caches and the load average).
#pragma once

namespace mv {

void addMachineContext();

}  // namespace mv
