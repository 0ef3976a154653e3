// marovelin-render: draws frames of a Demonstration without a window and writes the picture.
//   marovelin-render DEMO --frames N --out FILE.png [--size WxH] [--scale S] [--crop] [--set FIELD=VALUE ...]
//   marovelin-render DEMO --frames N --every K --gif FILE.gif | --png-pattern out-%05d.png
#include <algorithm>
#include <cmath>
#include <cstdint>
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
                 "                        [--png-pattern out-%%05d.png] [--size WxH] [--scale S] [--crop]\n"
                 "                        [--set FIELD=VALUE ...]\n"
                 "Frames 0 to N-1 are drawn; --out writes the last picture, --gif and --png-pattern every K-th frame.\n"
                 "--size is the layout's size in its own pixels; --scale S (1 to 4 in steps of 0.25) draws it\n"
                 "S times as large; --crop writes only the picture (frame, axis, captions, time readout).\n"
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

// A scale of 1 to 4 in steps of 1/4, as quarters.
bool parseScale(const char* text, int* quarters) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(v >= 1.0 && v <= 4.0)) return false;
    const double q = v * 4.0;
    if (q != std::floor(q)) return false;
    *quarters = static_cast<int>(q);
    return true;
}

// The picture's extent in layout pixels: what the run draws up to its frame 0 (the fixed
// picture, its captions and time readout, the curves inside the frame), with a small margin.
// Drawn on a scratch canvas at the same scale, with the same settings.
bool pictureExtent(const mv::Demonstration& demo, const mv::HeadlessRun& run, int width, int height, int quarters,
                   mv::Rect* extent, std::string* error) {
    mv::Canvas probe(width, height);
    if (quarters != 4) probe.resizeScaled(width, height, quarters, 1.0);
    mv::HeadlessRun first;
    first.settings = run.settings;
    first.stopAfterFrame = 0;
    const mv::HeadlessResult result = mv::runHeadless(demo, probe, first);
    if (!result.ok) {
        *error = result.error;
        return false;
    }
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    probe.copyPixels(pixels, &w, &h);
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        *extent = mv::Rect{0, 0, width, height};
        return true;
    }
    // Device pixels back to layout pixels, outwards.
    left = left * 4 / quarters;
    top = top * 4 / quarters;
    right = ((right + 1) * 4 + quarters - 1) / quarters;
    bottom = ((bottom + 1) * 4 + quarters - 1) / quarters;
    constexpr int margin = 6;
    *extent = mv::Rect{std::max(left - margin, 0), std::max(top - margin, 0), std::min(right + margin, width),
                       std::min(bottom + margin, height)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        printUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string name = argv[1];
    int frames = 0, width = 1280, height = 800, quarters = 4;
    bool crop = false;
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
        } else if (option == "--scale" && hasValue) {
            if (!parseScale(argv[++k], &quarters)) return fail("--scale takes 1 to 4 in steps of 0.25, for example 2.5");
        } else if (option == "--crop") {
            crop = true;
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
    if (static_cast<long long>(width) * quarters / 4 > 16384 || static_cast<long long>(height) * quarters / 4 > 16384) {
        return fail("--size times --scale is more than 16384 pixels wide or high");
    }
    mv::Rect extent{0, 0, width, height};
    if (crop) {
        std::string error;
        if (!pictureExtent(*demo, run, width, height, quarters, &extent, &error)) return fail(error);
    }
    mv::Canvas canvas(width, height);
    if (quarters != 4) canvas.resizeScaled(width, height, quarters, 1.0);
    if (crop) canvas.setOutputCrop(extent);
    run.stopAfterFrame = frames - 1;
    if (animation.active()) {
        if (!animation.begin(canvas)) return fail(animation.error);
        run.onFrame = mv::AnimationExport::onFrame;
        run.context = &animation;
    }
    const mv::HeadlessResult result = mv::runHeadless(*demo, canvas, run);
    if (!result.ok) return fail(result.error);
    for (const mv::StoredSetting& s : result.settings) {
        if (s.differs) std::printf("%s=%s is stored as %g, the nearest its bar gives\n", s.name.c_str(), s.asked.c_str(), static_cast<double>(s.stored));
    }
    if (animation.active() && !animation.finish()) return fail(animation.error);
    if (!out.empty() && !canvas.savePng(out.c_str())) return fail("cannot write '" + out + "'");
    const std::string target = !out.empty() ? out : (!animation.gifPath.empty() ? animation.gifPath : animation.pngPattern);
    const mv::Rect shown = canvas.deviceRect(extent);
    std::printf("%s: %d frame%s drawn into %s (%dx%d)", name.c_str(), result.framesShown,
                result.framesShown == 1 ? "" : "s", target.c_str(), shown.right - shown.left, shown.bottom - shown.top);
    if (animation.active()) std::printf(", %d exported", animation.exported);
    std::printf("%s\n", result.threadEndedItself ? "; the animation ended by itself" : "");
    return 0;
}
