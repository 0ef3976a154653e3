// marovelin-render: draws frames of a Demonstration without a window and writes the picture.
//   marovelin-render DEMO --frames N --out FILE.png [--size WxH] [--set FIELD=VALUE ...]
//   marovelin-render DEMO --frames N --every K --gif FILE.gif | --png-pattern out-%05d.png
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "animation_export.h"
#include "app/demonstration.h"
#include "app/headless_runner.h"
#include "platform/canvas.h"
#include "platform/headless_platform.h"

namespace {

void printUsage(FILE* out) {
    std::fprintf(out,
                 "usage: marovelin-render DEMO --frames N [--out FILE.png] [--every K] [--gif FILE.gif]\n"
                 "                        [--png-pattern out-%%05d.png] [--size WxH] [--numbers] [--set FIELD=VALUE ...]\n"
                 "Frames 0 to N-1 are drawn; --out writes the last picture, --gif and --png-pattern every K-th frame.\n"
                 "--numbers shows the energies and the sum of the squared amplitudes (the key E in a panel).\n"
                 "DEMO is one of:");
    for (const char* name : mv::demonstrationNames) std::fprintf(out, " %s", name);
    std::fprintf(out, "\n");
}

int fail(const std::string& message) {
    std::fprintf(stderr, "marovelin-render: %s\n", message.c_str());
    return 2;
}

bool parsePositive(const char* text, int* value) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > 100000000) return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string name = argv[1];
    int frames = 0, width = 1280, height = 800;
    std::string out;
    mv::AnimationExport animation;
    mv::HeadlessRun run;
    for (int k = 2; k < argc; ++k) {
        const std::string option = argv[k];
        const bool hasValue = k + 1 < argc;
        if (option == "--frames" && hasValue) {
            if (!parsePositive(argv[++k], &frames)) return fail("--frames takes a whole number of at least 1");
        } else if (option == "--out" && hasValue) {
            out = argv[++k];
        } else if (option == "--every" && hasValue) {
            if (!parsePositive(argv[++k], &animation.every)) return fail("--every takes a whole number of at least 1");
        } else if (option == "--gif" && hasValue) {
            animation.gifPath = argv[++k];
        } else if (option == "--png-pattern" && hasValue) {
            animation.pngPattern = argv[++k];
            if (!mv::isValidFramePattern(animation.pngPattern)) {
                return fail("--png-pattern needs exactly one %d conversion (for example out-%05d.png)");
            }
        } else if (option == "--size" && hasValue) {
            const std::string size = argv[++k];
            const auto x = size.find('x');
            if (x == std::string::npos || !parsePositive(size.substr(0, x).c_str(), &width) ||
                !parsePositive(size.substr(x + 1).c_str(), &height) || width > 8192 || height > 8192) {
                return fail("--size takes WxH, for example 1280x800 (at most 8192 each)");
            }
        } else if (option == "--numbers") {
            run.showNumbers = true;
        } else if (option == "--set" && hasValue) {
            const std::string assignment = argv[++k];
            const auto eq = assignment.find('=');
            if (eq == std::string::npos || eq == 0) return fail("--set takes FIELD=VALUE, got '" + assignment + "'");
            run.settings.emplace_back(assignment.substr(0, eq), assignment.substr(eq + 1));
        } else {
            printUsage(stderr);
            return fail("unknown or incomplete option '" + option + "'");
        }
    }

    bool known = false;
    for (const char* n : mv::demonstrationNames) known = known || name == n;
    if (!known) {
        printUsage(stderr);
        return fail("unknown Demonstration '" + name + "'");
    }
    const mv::Demonstration* demo = mv::findDemonstrationByName(name.c_str());
    if (!demo) return fail("the Demonstration '" + name + "' does not exist in this build yet");
    if (frames < 1) return fail("--frames N is required");
    if (out.empty() && !animation.active()) return fail("--out FILE.png, --gif FILE.gif or --png-pattern is required");

    mv::ensureHeadlessPlatform(false);
    mv::Canvas canvas(width, height);
    run.stopAfterFrame = frames - 1;
    if (animation.active()) {
        if (!animation.begin(canvas)) return fail(animation.error);
        run.onFrame = mv::AnimationExport::onFrame;
        run.context = &animation;
    }
    const mv::HeadlessResult result = mv::runHeadless(*demo, canvas, run);
    if (!result.ok) return fail(result.error);
    if (animation.active() && !animation.finish()) return fail(animation.error);
    if (!out.empty() && !canvas.savePng(out.c_str())) return fail("cannot write '" + out + "'");
    const std::string target = !out.empty() ? out : (!animation.gifPath.empty() ? animation.gifPath : animation.pngPattern);
    std::printf("%s: %d frame%s drawn into %s (%dx%d)", name.c_str(), result.framesShown,
                result.framesShown == 1 ? "" : "s", target.c_str(), width, height);
    if (animation.active()) std::printf(", %d exported", animation.exported);
    std::printf("%s\n", result.threadEndedItself ? "; the animation ended by itself" : "");
    return 0;
}
