#include "app/headless_runner.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

#include "platform/modal_dialog.h"
#include "run/run_flags.h"
#include "run/lecture_controls.h"
#include "app/lecture_keys.h"
#include "draw/palette.h"
#include "platform/display.h"

namespace mv {

namespace {

struct RunState {
    const Demonstration* demo = nullptr;
    const HeadlessRun* run = nullptr;
    RecordingDialog* dialog = nullptr;
    // The panel outlives the thread: the thread may still post to it while the panel closes.
    std::optional<RecordingDialog> panel;
    std::binary_semaphore threadMayStart{0};
    std::atomic<int> framesShown{0};
    std::atomic<bool> stopPosted{false};
    std::atomic<bool> threadEnded{false};
    std::atomic<bool> endedBeforeStop{false};
    std::vector<StoredSetting> settings;  // written by the panel's thread before the animation starts
};

void postStop(RunState& state) {
    if (!state.stopPosted.exchange(true)) state.dialog->post(commandMessage(commandOk));
}

void presentHeadless(Canvas& canvas, void* context) {
    auto& state = *static_cast<RunState*>(context);
    const int frame = state.framesShown.fetch_add(1);
    (void)canvas.takeDirtyRect();
    if (state.run->onFrame) state.run->onFrame(frame, canvas, *state.dialog, state.run->context);
    if (frame == 0 && state.run->startAfterFirstFrame) state.dialog->post(commandMessage(commandCancel));
    if (frame == state.run->stopAfterFrame) {
        postStop(state);
        // Hold the thread until the panel has taken STOP, so that exactly the asked frames are
        // drawn; the panel's thread never waits for this one, so this cannot deadlock.
        while (!isSet(RunFlags.stopRequested) && !state.dialog->ended()) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
}

void holdThread(void* context) { static_cast<RunState*>(context)->threadMayStart.acquire(); }

void noteThreadEnd(void* context) {
    auto& state = *static_cast<RunState*>(context);
    state.threadEnded.store(true);
    if (state.dialog->commandsDelivered(commandOk) == 0) {
        // The thread ended by itself (two waves after its last frame); the panel stays open
        // until STOP, which the runner gives now.
        state.endedBeforeStop.store(true);
        state.stopPosted.store(true);
        state.dialog->post(commandMessage(commandOk));
    }
}

int runPanel(int, DialogProcedure procedure, void* context) {
    auto& state = *static_cast<RunState*>(context);
    RecordingDialog& dialog = state.panel.emplace(procedure);
    state.dialog = &dialog;
    dialog.init();
    for (const auto& [name, value] : state.run->settings) {
        StoredSetting stored;
        if (applySetting(*state.demo, dialog, name, value, &stored).empty()) state.settings.push_back(stored);
    }
    state.threadMayStart.release();
    return dialog.runMessages();
}

const ParameterField* findField(const Demonstration& demo, const std::string& name) {
    for (int k = 0; k < demo.fieldCount; ++k) {
        if (name == demo.fields[k].name) return &demo.fields[k];
    }
    return nullptr;
}

std::string fieldList(const Demonstration& demo) {
    std::string list;
    for (int k = 0; k < demo.fieldCount; ++k) {
        if (k) list += ", ";
        list += demo.fields[k].name;
    }
    return list.empty() ? std::string("none") : list;
}

// The value of a setting, or the reason it is refused.
std::string checkSetting(const Demonstration& demo, const std::string& name, const std::string& text, float* value) {
    const ParameterField* field = findField(demo, name);
    if (!field) {
        return "'" + name + "' is not a field of " + demo.renderName + " (fields: " + fieldList(demo) + ")";
    }
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) {
        return "'" + text + "' is not a number (setting " + name + ")";
    }
    // The bars' own ends are single-precision multiples of their steps; allow for that rounding.
    const float slack = 1e-6f * std::max(1.0f, std::fabs(field->maximum - field->minimum));
    if (v < field->minimum - slack || v > field->maximum + slack) {
        char range[96];
        std::snprintf(range, sizeof range, "%g to %g", static_cast<double>(field->minimum),
                      static_cast<double>(field->maximum));
        return "value " + text + " for " + name + " is outside the panel's range " + range;
    }
    if (value) *value = v;
    return {};
}

}  // namespace

std::string applySetting(const Demonstration& demo, RecordingDialog& panel, const std::string& name,
                         const std::string& value, StoredSetting* stored) {
    float v = 0;
    std::string refusal = checkSetting(demo, name, value, &v);
    if (!refusal.empty()) return refusal;
    const ParameterField& field = *findField(demo, name);
    const ControlHandle bar = panel.findControl(field.barId);
    // A drag ends with the thumb-position code at the final place, as a user's drag does.
    const auto drag = [&](int position) {
        panel.send(scrollMessage(field.scrollKind, bar, scrollThumbTrack, position));
        panel.send(scrollMessage(field.scrollKind, bar, scrollThumbPosition, position));
    };
    const int position = field.positionForValue(v);
    // Some bars take a value only when their thumb moves, and a thumb that stands on the
    // position already would leave the field as it was: it is dragged a step away first (the
    // other way at the end of its range), as a user would do to set it.
    if (panel.scrollPos(field.barId) == position) {
        drag(position + 1);
        if (panel.scrollPos(field.barId) == position) drag(position - 1);
    }
    drag(position);
    if (stored) {
        const float now = field.currentValue();
        *stored = StoredSetting{name, value, now,
                                std::fabs(now - v) > 1e-6f * std::max(1.0f, std::fabs(v))};
    }
    return {};
}

std::string checkSettings(const Demonstration& demo,
                          const std::vector<std::pair<std::string, std::string>>& settings) {
    for (const auto& [name, value] : settings) {
        std::string refusal = checkSetting(demo, name, value, nullptr);
        if (!refusal.empty()) return refusal;
    }
    return {};
}

HeadlessResult runHeadless(const Demonstration& demo, Canvas& canvas, const HeadlessRun& run) {
    HeadlessResult result;
    result.error = checkSettings(demo, run.settings);
    if (!result.error.empty()) return result;
    if (!paletteExists()) createPalette();

    RunState state;
    state.demo = &demo;
    state.run = &run;
    setMainWindowCanvas(&canvas);
    setFramePresenter(presentHeadless, &state);
    setModalDialogRunner(runPanel, &state);
    setThreadStartGate(holdThread, noteThreadEnd, &state);

    const std::int32_t numbersBefore = LectureControls.showNumbers.load(std::memory_order_relaxed);
    setFlag(LectureControls.showNumbers, run.showNumbers);
    setRunningDemonstration(&demo);
    runDemonstration(demo.entry, demo.dialogId, demo.panel);
    setRunningDemonstration(nullptr);
    LectureControls.showNumbers.store(numbersBefore, std::memory_order_relaxed);

    setThreadStartGate(nullptr, nullptr, nullptr);
    setModalDialogRunner(nullptr, nullptr);
    setFramePresenter(nullptr, nullptr);

    result.ok = true;
    result.framesShown = state.framesShown.load();
    result.lastSceneFrame = LectureControls.sceneFrame.load(std::memory_order_relaxed);
    result.threadEndedItself = state.endedBeforeStop.load();
    result.settings = std::move(state.settings);
    return result;
}

}  // namespace mv
