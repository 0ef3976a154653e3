// The render tool's export of the README's tunnelling example (double box, every 20th of 4000
// frames, 1280x800): frames drawn in order on the animation thread, compressed on a pool of
// threads, written in order into a scratch folder. Real time, with the whole process's CPU time
// beside it; frames_per_s counts exported frames; bytes is the size of what one export wrote.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "animation_export.h"
#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "raster/canvas.h"

namespace {

enum class Format { gif, png };

long long folderBytes(const std::string& folder, const std::string& gif, int pngFrames) {
    long long sum = 0;
    struct stat s {};
    if (!gif.empty() && ::stat(gif.c_str(), &s) == 0) sum += s.st_size;
    for (int k = 0; k < pngFrames; ++k) {
        if (::stat(mv::frameFileName(folder + "/f-%04d.png", k).c_str(), &s) == 0) sum += s.st_size;
    }
    return sum;
}

void BM_Export(benchmark::State& state, Format format) {
    const mv::run::Demonstration* demo = mv::app::findDemonstrationByName("double-box");
    char name[] = "/tmp/marovelin-export-bench-XXXXXX";
    if (!demo || !::mkdtemp(name)) {
        state.SkipWithError("no double box or no scratch folder");
        return;
    }
    const std::string folder = name;
    mv::app::HeadlessRun run;
    run.settings = {{"alpha", "0"}, {"amplitude[1]", "1"}, {"timeStep", "0.5"}};
    run.stopAfterFrame = 3999;
    int exported = 0;
    long long bytes = 0;
    for (auto _ : state) {
        mv::raster::Canvas canvas(1280, 800);
        mv::AnimationExport animation;
        animation.every = 20;
        animation.jobs = static_cast<int>(state.range(0));
        (format == Format::gif ? animation.gifPath : animation.pngPattern) =
            folder + (format == Format::gif ? "/tunnel.gif" : "/f-%04d.png");
        run.onFrame = mv::AnimationExport::onFrame;
        run.context = &animation;
        if (!animation.begin(1280, 800) || !mv::app::runHeadless(*demo, canvas, run).ok || !animation.finish()) {
            state.SkipWithError(animation.error.c_str());
            break;
        }
        exported += animation.exported;
        bytes = folderBytes(folder, animation.gifPath, format == Format::png ? animation.exported : 0);
    }
    state.counters["frames_per_s"] = benchmark::Counter(exported, benchmark::Counter::kIsRate);
    state.counters["bytes"] = static_cast<double>(bytes);
    (void)std::system(("rm -rf " + folder).c_str());
}

void registerExports() {
    for (const int jobs : {1, 2, 4, 8}) {
        benchmark::RegisterBenchmark("BM_Export/gif", BM_Export, Format::gif)
            ->Arg(jobs)
            ->ArgName("jobs")
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Export/png", BM_Export, Format::png)
            ->Arg(jobs)
            ->ArgName("jobs")
            ->UseRealTime()
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = (registerExports(), true);

}  // namespace
