#include "app/headless_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

#include "app/lecture_keys.h"
#include "draw/palette.h"
#include "platform/backend.h"
#include "raster/display.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"

namespace mv::app {

namespace {

struct RunState {
    const run::Demonstration* demo = nullptr;
    const HeadlessRun* run = nullptr;
    run::DialogModel* dialog = nullptr;
    // The panel outlives the thread: the thread may still post to it while the panel closes.
    std::optional<run::DialogModel> panel;
    // Starts at 0, so the animation thread blocks in holdThread until runPanel releases it.
    std::binary_semaphore threadMayStart{0};
    std::atomic<int> framesShown{0};
    std::atomic<bool> stopPosted{false};
    std::atomic<bool> threadEnded{false};
    std::atomic<bool> endedBeforeStop{false};
    std::vector<StoredSetting> settings;  // written by the panel's thread before the animation starts
};

void postStop(RunState& state) {
    // exchange returns the earlier value, so a second call posts nothing.
    if (!state.stopPosted.exchange(true)) state.dialog->post(platform::commandMessage(platform::commandOk));
}

void presentHeadless(RunState& state, raster::Canvas& canvas) {
    const int frame = state.framesShown.fetch_add(1);
    (void)canvas.takeDirtyRect();
    if (state.run->onFrame) state.run->onFrame(frame, canvas, *state.dialog, state.run->context);
    if (frame == 0 && state.run->startAfterFirstFrame)
        state.dialog->post(platform::commandMessage(platform::commandCancel));
    if (frame == state.run->stopAfterFrame) {
        postStop(state);
        // Hold the thread until the panel has taken STOP, so that exactly the asked frames are
        // drawn; the panel's thread never waits for this one, so this cannot deadlock.
        while (!run::isSet(run::RunFlags.stopRequested) && !state.dialog->ended()) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
}

void holdThread(void* context) { static_cast<RunState*>(context)->threadMayStart.acquire(); }

void noteThreadEnd(void* context) {
    auto& state = *static_cast<RunState*>(context);
    state.threadEnded.store(true);
    if (state.dialog->commandsDelivered(platform::commandOk) == 0) {
        // The thread ended by itself (two waves after its last frame); the panel stays open
        // until STOP, which the runner gives now.
        state.endedBeforeStop.store(true);
        state.stopPosted.store(true);
        state.dialog->post(platform::commandMessage(platform::commandOk));
    }
}

int runPanel(int, platform::DialogProcedure procedure, void* context) {
    auto& state = *static_cast<RunState*>(context);
    run::DialogModel& dialog = state.panel.emplace(procedure);
    state.dialog = &dialog;
    dialog.init();
    for (const auto& [name, value] : state.run->settings) {
        StoredSetting stored;
        if (applySetting(*state.demo, dialog, name, value, &stored).empty()) state.settings.push_back(stored);
    }
    state.threadMayStart.release();
    return dialog.runMessages();
}

// The frames of the run go to its own presenter, which counts them and returns at once.
class HeadlessPresenter final : public raster::FramePresenter {
public:
    explicit HeadlessPresenter(RunState& state) : state_(state) {}
    void present(raster::Canvas& canvas) override { presentHeadless(state_, canvas); }

private:
    RunState& state_;
};

}  // namespace

HeadlessResult runHeadless(const run::Demonstration& demo, raster::Canvas& canvas, const HeadlessRun& run) {
    HeadlessResult result;
    result.error = checkSettings(demo, run.settings);
    if (!result.error.empty()) return result;
    if (!draw::paletteExists()) draw::createPalette();

    RunState state;
    state.demo = &demo;
    state.run = &run;
    raster::setMainWindowCanvas(&canvas);
    // The run is a backend of its own: the installed one's text, help and clipboard, no window,
    // its presenter, its panel on a recording dialog and its thread start gate. The installed
    // record comes back after the run, whose thread has been joined by then.
    HeadlessPresenter presenter(state);
    const platform::Backend& previous = platform::backend();
    const platform::Backend headless{
        .text = previous.text,
        .help = previous.help,
        .copyText = previous.copyText,
        .clipboardText = previous.clipboardText,
        .runDialog = &runPanel,
        .presenter = &presenter,
        .threadStarting = &holdThread,
        .threadEnded = &noteThreadEnd,
        .context = &state,
    };
    platform::installBackend(&headless);

    const std::int32_t numbersBefore = run::LectureControls.showNumbers.load(std::memory_order_relaxed);
    run::setFlag(run::LectureControls.showNumbers, run.showNumbers);
    const std::int32_t expectationsBefore = run::LectureControls.showExpectations.load(std::memory_order_relaxed);
    run::setFlag(run::LectureControls.showExpectations, run.showExpectations);
    const std::int32_t imaginaryBefore = run::LectureControls.showImaginary.load(std::memory_order_relaxed);
    run::setFlag(run::LectureControls.showImaginary, run.showImaginary);
    setRunningDemonstration(&demo);
    run::runDemonstration(demo.entry, demo.dialogId, demo.panel);
    setRunningDemonstration(nullptr);
    run::LectureControls.showNumbers.store(numbersBefore, std::memory_order_relaxed);
    run::LectureControls.showExpectations.store(expectationsBefore, std::memory_order_relaxed);
    run::LectureControls.showImaginary.store(imaginaryBefore, std::memory_order_relaxed);

    platform::installBackend(&previous);

    result.ok = true;
    result.framesShown = state.framesShown.load();
    result.lastSceneFrame = run::LectureControls.sceneFrame.load(std::memory_order_relaxed);
    result.threadEndedItself = state.endedBeforeStop.load();
    result.settings = std::move(state.settings);
    return result;
}

}  // namespace mv::app
