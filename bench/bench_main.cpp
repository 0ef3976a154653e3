// Benchmarks of the frame path; the offscreen platform (or the one QT_QPA_PLATFORM names) is
// made before any benchmark runs.
#include <benchmark/benchmark.h>

#include "desktop/desktop_backend.h"
#include "desktop/headless_platform.h"
#include "machine_context.h"

int main(int argc, char** argv) {
    mv::desktop::installDesktopBackend();
    mv::desktop::ensureHeadlessPlatform(true);  // widgets: one benchmark shows the real main window
    ::benchmark::Initialize(&argc, argv);
    mv::addMachineContext();
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
