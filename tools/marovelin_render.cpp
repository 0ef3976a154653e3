// marovelin-render: draws frames of a Demonstration without a window and writes the picture.
//   marovelin-render DEMO --frames N --out FILE.png [--size WxH] [--scale S] [--crop] [--set FIELD=VALUE ...]
//   marovelin-render DEMO --frames N --every K --gif FILE.gif | --png-pattern out-%05d.png
//   marovelin-render --list      (each Demonstration's menu command and name, in menu order)
// Everything is checked before any file is opened; a file appears under its name only when it
// is complete. Exit 0: done; 1: a file could not be written; 2: the command was refused.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "animation_export.h"
#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "interrupt_cleanup.h"
#include "output_file.h"
#include "raster/canvas.h"
#include "resources/demonstration_catalog.h"
#include "desktop/headless_platform.h"
#include "png_encoding.h"
#include "render_options.h"

namespace {

void printUsage(FILE* out) {
    std::fputs(mv::renderOptionSummary(), out);
    std::fprintf(out, "DEMO is one of:");
    for (const auto& demo : mv::resources::demonstrationCatalog) std::fprintf(out, " %s", demo.renderName);
    std::fprintf(out, "\n");
}

int refuse(const std::string& message) {
    std::fprintf(stderr, "marovelin-render: %s\n", message.c_str());
    return 2;
}

int failWriting(const std::string& message) {
    std::fprintf(stderr, "marovelin-render: %s\n", message.c_str());
    return 1;
}

// The reason a file named path cannot be written, found before anything is drawn.
std::string checkTarget(const char* option, const std::string& path) {
    const std::string refusal = mv::checkOutputName(path);
    return refusal.empty() ? "" : std::string(option) + " " + path.substr(0, 60) + (path.size() > 60 ? "...: " : ": ") + refusal;
}

std::string checkOutputs(const mv::RenderOptions& o) {
    if (o.out.empty() && o.gifPath.empty() && o.pngPattern.empty()) {
        return "--out FILE.png, --gif FILE.gif or --png-pattern is required";
    }
    if (!o.pngPattern.empty() && !mv::isValidFramePattern(o.pngPattern)) {
        return "--png-pattern needs exactly one %d conversion (for example out-%05d.png)";
    }
    if (!o.out.empty() && o.out == o.gifPath) return "--out and --gif name the same file";
    std::string refusal;
    if (!o.out.empty() && !(refusal = checkTarget("--out", o.out)).empty()) return refusal;
    if (!o.gifPath.empty() && !(refusal = checkTarget("--gif", o.gifPath)).empty()) return refusal;
    if (!o.pngPattern.empty()) {
        // The longest name the sequence will use is that of its last frame.
        const int last = (o.frames - 1) / o.every;
        refusal = checkTarget("--png-pattern", mv::frameFileName(o.pngPattern, last));
        if (!refusal.empty()) return refusal;
    }
    return {};
}

bool writePicture(const mv::raster::Canvas& canvas, const std::string& path, std::string& error) {
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0;
    canvas.copyPixels(pixels, &width, &height);
    mv::PngEncoder encoder;
    std::string reason;
    if (!encoder.encode(pixels.data(), width, height, bytes, reason)) {
        error = "cannot write '" + path + "': " + reason;
        return false;
    }
    mv::OutputFile file;
    if (!file.open(path) || !file.write(bytes.data(), bytes.size()) || !file.commit()) {
        error = file.error();
        return false;
    }
    return true;
}

// The picture's extent in layout pixels: what the run draws up to its frame 0 (the fixed
// picture, its captions and time readout, the curves inside the frame), with a small margin.
// Drawn on a scratch canvas at the same scale, with the same settings.
bool pictureExtent(const mv::run::Demonstration& demo, const mv::app::HeadlessRun& run, int width, int height, int quarters,
                   mv::platform::Rect* extent, std::string* error) {
    mv::raster::Canvas probe(width, height);
    if (quarters != 4) probe.resizeScaled(width, height, quarters, 1.0);
    mv::app::HeadlessRun first;
    first.settings = run.settings;
    first.showNumbers = run.showNumbers;
    first.stopAfterFrame = 0;
    const mv::app::HeadlessResult result = mv::app::runHeadless(demo, probe, first);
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
        *extent = mv::platform::Rect{0, 0, width, height};
        return true;
    }
    // Device pixels back to layout pixels, outwards.
    left = left * 4 / quarters;
    top = top * 4 / quarters;
    right = ((right + 1) * 4 + quarters - 1) / quarters;
    bottom = ((bottom + 1) * 4 + quarters - 1) / quarters;
    constexpr int margin = 6;
    *extent = mv::platform::Rect{std::max(left - margin, 0), std::max(top - margin, 0), std::min(right + margin, width),
                       std::min(bottom + margin, height)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        // One line per Demonstration, in menu order: its menu command and its name.
        for (const auto& demo : mv::resources::demonstrationCatalog) {
            std::printf("%u %s\n", static_cast<unsigned>(demo.command), demo.renderName);
        }
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    mv::installInterruptCleanup();
    mv::RenderOptions options;
    const std::string refusal = mv::parseRenderOptions(argc, argv, options);
    if (options.help) {
        printUsage(stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (!refusal.empty()) {
        printUsage(stderr);
        return refuse(refusal);
    }
    const std::string& name = options.demonstration;
    bool known = false;
    for (const auto& demo : mv::resources::demonstrationCatalog) known = known || name == demo.renderName;
    if (!known) {
        printUsage(stderr);
        return refuse("unknown Demonstration '" + name + "'");
    }
    const mv::run::Demonstration* demo = mv::app::findDemonstrationByName(name.c_str());
    if (!demo) return refuse("the Demonstration '" + name + "' does not exist in this build yet");
    if (options.frames < 1) return refuse("--frames N is required");
    std::string problem = checkOutputs(options);
    if (problem.empty()) problem = mv::app::checkSettings(*demo, options.settings);
    if (!problem.empty()) return refuse(problem);

    mv::desktop::ensureOffscreenPlatform();
    const int layoutWidth = options.width, layoutHeight = options.height, quarters = options.scaleQuarters;
    if (static_cast<long long>(layoutWidth) * quarters / 4 > 16384 ||
        static_cast<long long>(layoutHeight) * quarters / 4 > 16384) {
        return refuse("--size times --scale is more than 16384 pixels wide or high");
    }
    mv::app::HeadlessRun run;
    run.settings = options.settings;
    run.showNumbers = options.numbers;
    run.showExpectations = options.expectations;
    run.showImaginary = options.imaginary;
    mv::platform::Rect extent{0, 0, layoutWidth, layoutHeight};
    if (options.crop) {
        std::string error;
        if (!pictureExtent(*demo, run, layoutWidth, layoutHeight, quarters, &extent, &error)) return refuse(error);
    }
    mv::raster::Canvas canvas(layoutWidth, layoutHeight);
    if (quarters != 4) canvas.resizeScaled(layoutWidth, layoutHeight, quarters, 1.0);
    if (options.crop) canvas.setOutputCrop(extent);
    mv::AnimationExport animation;
    animation.every = options.every;
    animation.gifPath = options.gifPath;
    animation.pngPattern = options.pngPattern;
    animation.jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    run.stopAfterFrame = options.frames - 1;
    if (animation.active()) {
        std::vector<std::uint32_t> pixels;
        int width = 0, height = 0;
        canvas.copyPixels(pixels, &width, &height);
        if (!animation.begin(width, height)) return failWriting(animation.error);
        run.onFrame = mv::AnimationExport::onFrame;
        run.context = &animation;
    }
    const mv::app::HeadlessResult result = mv::app::runHeadless(*demo, canvas, run);
    if (!result.ok) return refuse(result.error);
    for (const mv::app::StoredSetting& s : result.settings) {
        if (s.differs) std::printf("%s=%s is stored as %g, the nearest its bar gives\n", s.name.c_str(), s.asked.c_str(), static_cast<double>(s.stored));
    }
    if (animation.active() && !animation.finish()) return failWriting(animation.error);
    std::string error;
    if (!options.out.empty() && !writePicture(canvas, options.out, error)) return failWriting(error);

    const std::string target = !options.out.empty() ? options.out
                               : !options.gifPath.empty() ? options.gifPath : options.pngPattern;
    const mv::platform::Rect shown = canvas.deviceRect(extent);
    std::printf("%s: %d frame%s drawn into %s (%dx%d)", name.c_str(), result.framesShown,
                result.framesShown == 1 ? "" : "s", target.c_str(), shown.right - shown.left, shown.bottom - shown.top);
    if (animation.active()) std::printf(", %d exported", animation.exported);
    std::printf("%s\n", result.threadEndedItself ? "; the animation ended by itself" : "");
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return failWriting(std::string("cannot write the summary to the standard output: ") + std::strerror(errno));
    }
    return 0;
}
