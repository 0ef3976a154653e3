// marovelin-frame-model DEMO SET FRAMES: that many whole frames of a Demonstration, as BM_Frame
// makes them (whole_frame.h), with the frame code on instruction set SET (0 x86-64, 1 AVX2,
// 2 AVX-512), and nothing timed: a fixed amount of work for a cache simulator, such as
//   valgrind --tool=cachegrind --cache-sim=yes --D1=32768,8,64 --LL=524288,8,64
//            build/bin/marovelin-frame-model five-waves 1 400
// run twice with different FRAMES: the difference of the two counts over the difference of the
// frames is the cost of one frame without the set-up. (The simulator runs no AVX-512.)
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "desktop/desktop_backend.h"
#include "desktop/headless_platform.h"
#include "draw/palette.h"
#include "raster/canvas.h"
#include "raster/display.h"
#include "simd/instruction_set.h"
#include "whole_frame.h"

int main(int argc, char** argv) {
    using namespace mv;
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DEMO SET FRAMES\n", argv[0]);
        return 2;
    }
    const int set = std::atoi(argv[2]), frames = std::atoi(argv[3]);
    if (set < 0 || set > 2 || frames < 0) {
        std::fprintf(stderr, "SET is 0, 1 or 2 and FRAMES a count\n");
        return 2;
    }
    const simd::InstructionSet chosen = simd::instructionSets[set];
    if (!simd::processorRuns(chosen)) {
        std::fprintf(stderr, "the processor does not run %s\n", simd::instructionSetName(chosen));
        return 1;
    }
    simd::forceFrameInstructionSet(chosen);
    desktop::installDesktopBackend();
    desktop::ensureHeadlessPlatform(false);
    raster::Canvas canvas(1280, 800);
    if (!draw::paletteExists()) draw::createPalette();
    const std::unique_ptr<bench::WholeFrames> whole = bench::startWholeFrames(argv[1], canvas);
    if (!whole) {
        std::fprintf(stderr, "no Demonstration named %s\n", argv[1]);
        return 2;
    }
    for (int f = 0; f < frames; ++f) {
        whole->next(canvas);
        (void)canvas.takeDirtyRegion();
    }
    std::printf("%s: %d frames on %s\n", argv[1], frames, simd::instructionSetName(chosen));
    return 0;
}
