// marovelin-render: draws frames of a Demonstration without a window and writes the picture.
//   marovelin-render DEMO --frames N --out FILE.png [--size WxH] [--scale S] [--crop] [--set FIELD=VALUE ...]
//   marovelin-render DEMO --frames N --every K --gif FILE.gif | --png-pattern out-%05d.png
//   marovelin-render --list      (each Demonstration's menu command and name, in menu order)
//   marovelin-render --help | --version
// Everything is checked before the first frame (output_file.h says how a target is resolved); a
// file appears under its name only when it is complete, a PNG sequence only as a whole.
// Exit 0: done; 1: a file could not be written; 2: the command was refused.
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "animation_export.h"
#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "desktop/desktop_backend.h"
#include "desktop/headless_platform.h"
#include "interrupt_cleanup.h"
#include "marovelin_version.h"
#include "output_file.h"
#include "png_encoding.h"
#include "raster/canvas.h"
#include "raster/device_pixels.h"
#include "render_options.h"
#include "resources/demonstration_catalog.h"

namespace {

// Also the source of the manual page (help2man), so it says everything the page says.
void printUsage(FILE* out) {
    // The list comes from the catalog between the two fixed texts, so a new Demonstration appears
    // in the help by itself.
    std::fputs(mv::renderOptionSummary(), out);
    std::fprintf(out, "\nDemonstrations (DEMO):\n");
    for (const auto& demo : mv::resources::demonstrationCatalog)
        std::fprintf(out, "  %-15s %s\n", demo.renderName, demo.menuText);
    std::fprintf(out, "\n");
    std::fputs(mv::renderHelpExamples(), out);
}

// Returns the exit code as well, so that a caller can leave main with "return refuse(...)".
int refuse(const std::string& message) {
    std::fprintf(stderr, "marovelin-render: %s\n", message.c_str());
    return 2;
}

// The counterpart of refuse for a command that was accepted but whose output failed, hence the
// other exit code.
int failWriting(const std::string& message) {
    std::fprintf(stderr, "marovelin-render: %s\n", message.c_str());
    return 1;
}

// Pictures in memory at most: the canvas (held twice while a frame is copied out) and every frame
// in flight, with its encoded bytes.
constexpr std::uint64_t memoryGuard = std::uint64_t(1) << 30;

// Every target, resolved before anything is drawn.
struct Targets {
    // A target whose option was not given keeps an empty "given"; checkSequence relies on that to
    // skip it.
    mv::OutputTarget out, gif;
    std::string sequenceFolder;  // canonical
    bool pictureOnStandardOutput = false, pictureOnStandardError = false;
};

// An option with its path for a message. A path of more than 60 bytes is cut to its first 60 and
// marked with dots.
std::string named(const char* option, const std::string& path) {
    return std::string(option) + " '" + (path.size() > 60 ? path.substr(0, 60) + "..." : path) + "'";
}

// The folder of the PNG sequence: there, writable, with room in its names, and no file of the
// sequence's names that is not a plain file.
std::string checkSequence(const mv::RenderOptions& o, Targets& t) {
    // The files are numbered by exported frame, not by drawn frame: 10 frames with every 3 export
    // the frames 0, 3, 6 and 9, so last is 9 / 3 = 3. The caller has made sure that frames is at
    // least 1.
    const int last = (o.frames - 1) / o.every;
    // The last number has the most digits, so no other frame's name is longer and checking this
    // one is enough.
    const std::string lastName = mv::frameFileName(o.pngPattern, last);
    std::string refusal = mv::checkOutputName(lastName);
    if (!refusal.empty()) return named("--png-pattern", lastName) + ": " + refusal;
    // Three cases: "out-%d.png" lies in ".", "/out-%d.png" in "/", and "a/b/out-%d.png" in "a/b".
    const auto slash = lastName.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : lastName.substr(0, slash);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole pattern is the name.
    const std::string namePattern = o.pngPattern.substr(o.pngPattern.rfind('/') + 1);
    char canonical[PATH_MAX];
    if (!::realpath(folder.c_str(), canonical)) {
        // Saved at once, because building the message may change errno.
        const int code = errno;
        if (code == ENOENT)
            return named("--png-pattern", o.pngPattern) + ": the folder '" + folder + "' does not exist";
        return named("--png-pattern", o.pngPattern) + ": cannot use the folder '" + folder +
               "': " + std::strerror(code);
    }
    t.sequenceFolder = canonical;
    struct stat s {};
    // The result is also used further down: its device and inode identify the folder when the
    // other targets are compared with it.
    if (::stat(canonical, &s) != 0 || !S_ISDIR(s.st_mode)) {
        return named("--png-pattern", o.pngPattern) + ": '" + folder + "' is not a folder";
    }
    // Creating a file in a folder takes both permissions, writing and searching.
    if (::access(canonical, W_OK | X_OK) != 0) {
        return named("--png-pattern", o.pngPattern) + ": cannot write into the folder '" + t.sequenceFolder +
               "': " + std::strerror(errno);
    }
    // The frames are written in a temporary folder beside them first.
    const std::string staged =
        t.sequenceFolder + "/" + namePattern + std::string(48, 'x') + "/" + lastName.substr(slash + 1);
    // The path is only checked as a name; nothing is created here. The 48 added letters leave room
    // for a temporary folder's name that is longer than the pattern.
    refusal = mv::checkOutputName(staged);
    if (!refusal.empty()) return named("--png-pattern", o.pngPattern) + ": in its temporary folder, " + refusal;
    refusal = mv::checkOutputName(t.sequenceFolder + "/" + namePattern);
    if (!refusal.empty()) return named("--png-pattern", o.pngPattern) + ": " + refusal;
    if (DIR* dir = ::opendir(canonical)) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (!mv::isFrameName(namePattern, name, last)) continue;
            struct stat e {};
            // lstat rather than stat, so that a symbolic link is seen as a link even when it leads
            // to a plain file.
            if (::lstat((t.sequenceFolder + "/" + name).c_str(), &e) == 0 && !S_ISREG(e.st_mode)) {
                refusal = named("--png-pattern", o.pngPattern) + ": '" + name + "' is " +
                          (S_ISDIR(e.st_mode)   ? "a folder"
                           : S_ISLNK(e.st_mode) ? "a symbolic link"
                                                : "not a plain file") +
                          "; the sequence writes plain files only";
                // Leaves the loop instead of returning, so that the folder is closed first.
                break;
            }
        }
        ::closedir(dir);
    }
    if (!refusal.empty()) return refusal;
    // A file of another target among the sequence's names.
    for (const auto& [option, target] :
         {std::pair<const char*, const mv::OutputTarget*>{"--out", &t.out}, {"--gif", &t.gif}}) {
        // Needs both targets resolved already, which is why checkOutputs calls this function last.
        // A target that is a stream has no name in a folder to collide with.
        if (target->given.empty() || target->stream) continue;
        struct stat f {};
        // Comparing device and inode finds the same folder under different spellings of its path.
        if (::stat(target->folder.c_str(), &f) != 0 || f.st_dev != s.st_dev || f.st_ino != s.st_ino) continue;
        // With the pattern out-%05d.png and last = 3, an --out of out-00002.png in the same folder
        // is refused, while out-00007.png is accepted.
        if (mv::isFrameName(namePattern, target->name, last)) {
            return named(option, target->given) + " is one of the files of --png-pattern '" + o.pngPattern + "'";
        }
    }
    return {};
}

// Returns the first refusal found, or an empty string. The order matters: the pattern must be
// valid before a frame's name is made from it, and the two single files must be resolved before
// they are compared with each other and with the sequence.
std::string checkOutputs(const mv::RenderOptions& o, Targets& t) {
    if (o.out.empty() && o.gifPath.empty() && o.pngPattern.empty()) {
        return "--out FILE.png, --gif FILE.gif or --png-pattern is required";
    }
    std::string refusal;
    if (!o.pngPattern.empty() && !(refusal = mv::checkFramePattern(o.pngPattern)).empty()) return refusal;
    if (!o.out.empty() && !(refusal = mv::resolveOutput(o.out, &t.out)).empty())
        return named("--out", o.out) + ": " + refusal;
    if (!o.gifPath.empty() && !(refusal = mv::resolveOutput(o.gifPath, &t.gif)).empty()) {
        return named("--gif", o.gifPath) + ": " + refusal;
    }
    // Compares the resolved targets, not the texts given, since two different texts can name one
    // file.
    if (!o.out.empty() && !o.gifPath.empty() && mv::sameOutput(t.out, t.gif)) {
        return named("--out", o.out) + " and " + named("--gif", o.gifPath) + " are the same file; name two files";
    }
    if (!o.pngPattern.empty() && !(refusal = checkSequence(o, t)).empty()) return refusal;
    t.pictureOnStandardOutput = t.out.standardOutput || t.gif.standardOutput;
    t.pictureOnStandardError = t.out.standardError || t.gif.standardError;
    return {};
}

// A progress line on a terminal: frames done, rate and time left, a few times a second, cleared
// at the end. Only the animation thread calls frameDone.
class Progress {
public:
    Progress(bool shown, int total) : shown_(shown), total_(total), start_(std::chrono::steady_clock::now()) {}
    void frameDone(int frame) {
        if (!shown_) return;
        const auto now = std::chrono::steady_clock::now();
        // Frame 0 is shown at once; later ones are skipped until a quarter of a second has passed
        // since the last line, so the final frame may go unshown.
        if (frame > 0 && now - last_ < std::chrono::milliseconds(250)) return;
        last_ = now;
        const int done = frame + 1;
        const double seconds = std::chrono::duration<double>(now - start_).count();
        char line[160];
        int length = std::snprintf(line, sizeof line, "\rmarovelin-render: frame %d of %d (%d%%)", done, total_,
                                   static_cast<int>(100.0 * done / total_));
        // The rate is the average since the start. With 50 of 200 frames done after 5 seconds it
        // is 10 frames/s, and the 150 left take 15 seconds, shown as "0 min 15 s left". Frame 0
        // alone gives no useful rate.
        if (frame > 0 && seconds > 0) {
            const double rate = done / seconds;
            const long left = std::lround((total_ - done) / rate);
            length += std::snprintf(line + length, sizeof line - length, ", %.1f frames/s, ", rate);
            // From an hour on the seconds are dropped: 3725 seconds become "1 h 02 min left".
            if (left >= 3600) {
                length += std::snprintf(line + length, sizeof line - length, "%ld h %02ld min left", left / 3600,
                                        left / 60 % 60);
            } else {
                length +=
                    std::snprintf(line + length, sizeof line - length, "%ld min %02ld s left", left / 60, left % 60);
            }
        }
        // Erases the rest of the line, so that a shorter text leaves nothing of a longer one
        // before it.
        length += std::snprintf(line + length, sizeof line - length, "\033[K");
        // snprintf returns the length it wanted, which may exceed the buffer, so the count is
        // capped at the 159 characters that can be there. drawn_ stays true once one write has
        // succeeded.
        drawn_ = ::write(2, line, static_cast<std::size_t>(std::min<int>(length, sizeof line - 1))) > 0 || drawn_;
    }
    void clear() {
        // Without a drawn line nothing is sent, so a redirected stderr gets no control characters.
        if (drawn_) (void)!::write(2, "\r\033[K", 4);
        drawn_ = false;
    }

private:
    bool shown_;
    int total_;
    std::chrono::steady_clock::time_point start_, last_{};
    bool drawn_ = false;
};

struct FrameWatchers {
    // Stays null when nothing is exported; progress, in contrast, is used without a test and must
    // be set.
    mv::AnimationExport* animation = nullptr;
    Progress* progress = nullptr;
};

// The run has one callback with one context, so this passes each frame on to both watchers. The
// export comes first, so a frame counts as done after it has been handed over.
void onFrame(int frame, mv::raster::Canvas& canvas, mv::run::DialogModel& panel, void* context) {
    auto& watchers = *static_cast<FrameWatchers*>(context);
    if (watchers.animation) mv::AnimationExport::onFrame(frame, canvas, panel, watchers.animation);
    watchers.progress->frameDone(frame);
}

// The picture is encoded completely in memory before the target is opened, so a failed encoding
// touches no file. The size comes from the canvas, not from the options.
bool writePicture(const mv::raster::Canvas& canvas, const mv::OutputTarget& target, std::string& error) {
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0;
    canvas.copyPixels(pixels, &width, &height);
    mv::PngEncoder encoder;
    std::string reason;
    if (!encoder.encode(pixels.data(), width, height, bytes, reason)) {
        error = "cannot write '" + target.given + "': " + reason;
        return false;
    }
    mv::OutputFile file;
    // Stops at the first step that fails. commit comes last, after every byte has been written.
    if (!file.open(target) || !file.write(bytes.data(), bytes.size()) || !file.commit()) {
        error = file.error();
        return false;
    }
    return true;
}

// The picture's extent in layout pixels: what the run draws up to its frame 0 (the fixed
// picture, its captions and time readout, the curves inside the frame), with a small margin.
// Drawn on a scratch canvas at the same scale, with the same settings.
bool pictureExtent(const mv::run::Demonstration& demo, const mv::app::HeadlessRun& run, int width, int height,
                   int eighths, mv::platform::Rect* extent, std::string* error) {
    mv::raster::Canvas probe(width, height);
    // The scale counts in eighths, so 8 is a scale of 1 and the canvas can stay as constructed.
    if (eighths != 8) probe.resizeScaled(width, height, eighths, 1.0);
    mv::app::HeadlessRun first;
    // What changes the first picture is copied from the real run. Its callback is not, so this
    // trial frame is neither exported nor counted as progress.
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
    // Starts as an inside-out box in device pixels; right stays -1 when no pixel is found.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Black is the background; the top byte is masked off because it says nothing about
            // the colour.
            if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // An entirely black picture has nothing to crop to, so the whole of it is kept.
    if (right < 0) {
        *extent = mv::platform::Rect{0, 0, width, height};
        return true;
    }
    // Device pixels back to layout pixels, outwards.
    left = left * 8 / eighths;
    top = top * 8 / eighths;
    // right and bottom become exclusive (+ 1) and are rounded up, while left and top were rounded
    // down, so no drawn pixel is lost. At 12 eighths the device columns 10 to 20 give left 80 / 12
    // = 6 and right (168 + 11) / 12 = 14.
    right = ((right + 1) * 8 + eighths - 1) / eighths;
    bottom = ((bottom + 1) * 8 + eighths - 1) / eighths;
    // The margin is cut off at the picture's edges: 6 to 14 in a picture 100 wide becomes 0 to 20.
    constexpr int margin = 6;
    *extent = mv::platform::Rect{std::max(left - margin, 0), std::max(top - margin, 0), std::min(right + margin, width),
                                 std::min(bottom + margin, height)};
    return true;
}

}  // namespace

// Works in three stages: refuse whatever can be refused without drawing, run the Demonstration
// while frames are exported, then complete the files and report. Keep a new check of the command
// in the first stage, before any target is opened.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("marovelin-render (Marovelin) " MAROVELIN_VERSION " (commit " MAROVELIN_COMMIT ")\n", stdout);
        // Output is buffered, so a full disk or a closed stream may show only at the flush; its
        // result decides the exit code.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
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
    // Help is answered before the refusal is looked at, so asking for it succeeds even if the rest
    // of the command is wrong.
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
    // The catalog tells a wrong name from a known one; the lookup below can still find nothing for
    // a name the catalog lists, and that gets a message of its own.
    for (const auto& demo : mv::resources::demonstrationCatalog) known = known || name == demo.renderName;
    if (!known) {
        printUsage(stderr);
        return refuse("unknown Demonstration '" + name + "'");
    }
    const mv::run::Demonstration* demo = mv::app::findDemonstrationByName(name.c_str());
    if (!demo) return refuse("the Demonstration '" + name + "' does not exist in this build yet");
    // Must stand before checkOutputs, which computes the last frame's number from frames - 1.
    if (options.frames < 1) return refuse("--frames N is required");
    std::string problem = mv::app::checkSettingsOnce(*demo, options.settings);
    Targets targets;
    if (problem.empty()) problem = checkOutputs(options, targets);
    if (!problem.empty()) return refuse(problem);
    const int layoutWidth = options.width, layoutHeight = options.height, eighths = options.scaleEighths;
    const mv::platform::Rect device =
        mv::raster::deviceRectOf(mv::platform::Rect{0, 0, layoutWidth, layoutHeight}, eighths);
    const int deviceWidth = device.right - device.left, deviceHeight = device.bottom - device.top;
    // Limits both sides before the memory is computed: even 16384 x 16384 x 4 bytes is 2^30 and
    // far from overflowing 64 bits.
    if (deviceWidth > 16384 || deviceHeight > 16384) {
        return refuse("--size times --scale is more than 16384 pixels wide or high");
    }
    // A small size at a small scale can round to no pixels at all.
    if (deviceWidth < 1 || deviceHeight < 1) {
        return refuse("--size " + std::to_string(layoutWidth) + "x" + std::to_string(layoutHeight) + " at --scale " +
                      std::to_string(eighths / 8.0).substr(0, 5) + " is a picture of " + std::to_string(deviceWidth) +
                      "x" + std::to_string(deviceHeight) + " pixels; it needs at least 1x1");
    }
    // hardware_concurrency may return 0 when the number is not known; then one thread is used.
    const int jobs =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const bool animated = !options.gifPath.empty() || !options.pngPattern.empty();
    // The guard takes the whole picture for the written one too: --crop is known only after a
    // first picture has been drawn, and never makes it larger.
    const std::uint64_t frameBytes = std::uint64_t(deviceWidth) * std::uint64_t(deviceHeight) * 4;
    // Three pictures for a still, plus one for each slot of the pool when frames are exported. A
    // still of 1920x1080 counts 3 * 8294400 bytes, about 23 MiB; one of 16384x16384 would need
    // 3072 MiB and is refused.
    const std::uint64_t inFlight =
        2 * frameBytes +
        frameBytes *
            (1 + (animated ? static_cast<std::uint64_t>(mv::OrderedFramePool::slotsFor(jobs, frameBytes)) : 0));
    if (inFlight > memoryGuard) {
        return refuse(
            "a picture of " + std::to_string(deviceWidth) + "x" + std::to_string(deviceHeight) + " pixels" +
            (animated ? " exported on " + std::to_string(jobs) + " thread" + (jobs == 1 ? "" : "s") : std::string()) +
            " would hold " + std::to_string(inFlight >> 20) + " MiB of pictures in memory, more than the " +
            std::to_string(memoryGuard >> 20) + " MiB allowed; make --size or --scale smaller" +
            (animated ? " or use fewer --jobs" : ""));
    }

    // Both calls come before the first canvas is made, be it the scratch one for --crop or the
    // real one.
    mv::desktop::installDesktopBackend();
    mv::desktop::ensureOffscreenPlatform();
    mv::app::HeadlessRun run;
    run.settings = options.settings;
    run.showNumbers = options.numbers;
    run.showExpectations = options.expectations;
    run.showImaginary = options.imaginary;
    // In layout pixels. Stays the whole picture without --crop and is used again for the size in
    // the summary.
    mv::platform::Rect extent{0, 0, layoutWidth, layoutHeight};
    if (options.crop) {
        std::string error;
        // No target has been opened yet, so a failure here still counts as a refused command.
        if (!pictureExtent(*demo, run, layoutWidth, layoutHeight, eighths, &extent, &error)) return refuse(error);
        const mv::platform::Rect cropped = mv::raster::deviceRectOf(extent, eighths);
        if (cropped.right <= cropped.left || cropped.bottom <= cropped.top) {
            return refuse("--crop leaves a picture of " + std::to_string(std::max(cropped.right - cropped.left, 0)) +
                          "x" + std::to_string(std::max(cropped.bottom - cropped.top, 0)) +
                          " pixels; it needs at least 1x1");
        }
    }
    mv::raster::Canvas canvas(layoutWidth, layoutHeight);
    if (eighths != 8) canvas.resizeScaled(layoutWidth, layoutHeight, eighths, 1.0);
    // Must be set before the size is asked for below, since the export is opened for pictures of
    // exactly that size.
    if (options.crop) canvas.setOutputCrop(extent);
    mv::AnimationExport animation;
    animation.every = options.every;
    animation.gifPath = options.gifPath;
    animation.gifTarget = targets.gif;
    animation.pngPattern = options.pngPattern;
    animation.jobs = jobs;
    // Frames count from 0, so the last of N is N - 1.
    run.stopAfterFrame = options.frames - 1;
    // The progress line goes to a terminal only, never into a picture's stream.
    Progress progress(!options.quiet && ::isatty(2) == 1 && !targets.pictureOnStandardError, options.frames);
    FrameWatchers watchers{nullptr, &progress};
    run.onFrame = onFrame;
    run.context = &watchers;
    if (animation.active()) {
        // One picture is copied just to learn the size in device pixels that the export will
        // receive.
        std::vector<std::uint32_t> pixels;
        int width = 0, height = 0;
        canvas.copyPixels(pixels, &width, &height);
        if (!animation.begin(width, height)) return failWriting(animation.error);
        // Set only after begin has succeeded, so that onFrame never hands a frame to an export
        // that did not start.
        watchers.animation = &animation;
    }
    const mv::app::HeadlessResult result = mv::app::runHeadless(*demo, canvas, run);
    // Comes before any message, which would otherwise land on the progress line.
    progress.clear();
    if (!result.ok) return refuse(result.error);
    // Nothing but the picture goes to a stream that carries it: the notes then go to stderr.
    FILE* notes = targets.pictureOnStandardOutput ? (targets.pictureOnStandardError ? nullptr : stderr) : stdout;
    for (const mv::app::StoredSetting& s : result.settings) {
        if (s.differs && notes) {
            std::fprintf(notes, "%s=%s is stored as %g, the nearest its bar gives\n", s.name.c_str(), s.asked.c_str(),
                         static_cast<double>(s.stored));
        }
    }
    // Waits for the frames still being compressed. A failed export ends the program here, before
    // --out is written.
    if (animation.active() && !animation.finish()) return failWriting(animation.error);
    std::string error;
    // After the run the canvas still holds the last picture drawn, and that is what --out gets.
    if (!options.out.empty() && !writePicture(canvas, targets.out, error)) return failWriting(error);
    // With pictures on both standard streams there is nowhere left for a summary.
    if (!notes) return 0;

    // The summary names one target even when several were written: --out first, then the GIF, then
    // the pattern.
    const std::string target = !options.out.empty()       ? options.out
                               : !options.gifPath.empty() ? options.gifPath
                                                          : options.pngPattern;
    const mv::platform::Rect shown = canvas.deviceRect(extent);
    std::fprintf(notes, "%s: %d frame%s drawn into %s (%dx%d)", name.c_str(), result.framesShown,
                 result.framesShown == 1 ? "" : "s", target.c_str(), shown.right - shown.left,
                 shown.bottom - shown.top);
    if (animation.active()) std::fprintf(notes, ", %d exported", animation.exported);
    std::fprintf(notes, "%s\n", result.threadEndedItself ? "; the animation ended by itself" : "");
    // Earlier failed writes show in ferror, the last one in fflush. The exit code is then 1
    // although the pictures are already complete.
    if (std::fflush(notes) != 0 || std::ferror(notes)) {
        return failWriting(std::string("cannot write the summary: ") + std::strerror(errno));
    }
    return 0;
}
