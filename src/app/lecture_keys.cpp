#include "app/lecture_keys.h"

#include <atomic>

#include "app/scene_command.h"
#include "bound/bound_demonstrations.h"
#include "bound/bound_normalise.h"
#include "bound/bound_numbers.h"
#include "bound/bound_panel.h"
#include "bound/bound_parameter_fields.h"
#include "bound/bound_run_parameters.h"
#include "platform/clipboard.h"
#include "raster/display.h"
#include "run/lecture_controls.h"

namespace mv::app {

namespace {
// Written by the main thread around a run, read by the main thread's key handling.
const run::Demonstration* running = nullptr;
// The dialog the running Demonstration's panel runs in, from its first message on.
platform::DialogHost* runningPanel = nullptr;

bool notingPanelProcedure(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    runningPanel = &dialog;
    return running != nullptr && running->panel(dialog, message);
}

bool plain(const platform::KeyPress& key) { return !key.control && !key.shift && !key.alt; }

void copyScene(const run::Demonstration& demo) {
    SceneView view;
    view.frames = run::LectureControls.sceneFrame.load(std::memory_order_relaxed) + 1;
    const platform::Rect client = raster::mainWindowCanvas().clientRect();
    view.width = client.right - client.left;
    view.height = client.bottom - client.top;
    view.numbers = run::numbersShown();
    view.expectations = run::expectationsShown();
    view.imaginary = run::imaginaryShown();
    platform::copyTextToClipboard(sceneClipboardText(demo, view));
}
}  // namespace

void setRunningDemonstration(const run::Demonstration* demo) {
    running = demo;
    runningPanel = nullptr;
    // A run's clicks find only the lines its own thread publishes.
    bound::forgetPublishedLevelLines();
}

platform::DialogProcedure runningPanelProcedure() { return notingPanelProcedure; }

namespace {
bool isBound(const run::Demonstration& demo) { return demo.fields.data() == bound::boundParameterFields; }

// A drag of one bar to a position, ending with the thumb-position code as a user's drag does. A
// thumb already there whose bar stores another value is moved a step away first, since the
// amplitude bars take a value only when the thumb moves.
void dragBar(const run::Demonstration& demo, platform::DialogHost& panel, int barId, int position, bool storesOther) {
    const auto drag = [&](int to) {
        demo.panel(panel,
                   platform::scrollMessage(platform::MessageKind::hScroll, barId, platform::scrollThumbTrack, to));
        demo.panel(panel,
                   platform::scrollMessage(platform::MessageKind::hScroll, barId, platform::scrollThumbPosition, to));
    };
    if (panel.scrollPos(barId) == position) {
        if (!storesOther) return;
        drag(position < bound::amplitudeBarMax ? position + 1 : position - 1);
    }
    drag(position);
}
}  // namespace

bool normaliseAmplitudes(const run::Demonstration& demo, platform::DialogHost& panel) {
    if (!isBound(demo)) return false;
    float amplitude[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n)
        amplitude[n] = bound::loadParameter(bound::BoundRunParameters.amplitude[n]);
    int position[states::stateCount];
    if (!bound::normalisedAmplitudePositions(amplitude, position)) return false;
    for (int n = 0; n < states::stateCount; ++n) {
        dragBar(demo, panel, bound::amplitudeBarIds[n], position[n],
                amplitude[n] != bound::amplitudeFromPosition(position[n]));
    }
    return true;
}

bool chooseLevel(const run::Demonstration& demo, platform::DialogHost& panel, int n, bool add) {
    if (!isBound(demo) || n < 0 || n >= states::stateCount) return false;
    float amplitude[states::stateCount];
    float chosen[states::stateCount];
    for (int m = 0; m < states::stateCount; ++m) {
        amplitude[m] = bound::loadParameter(bound::BoundRunParameters.amplitude[m]);
        chosen[m] = add && amplitude[m] > 0.0f ? 1.0f : 0.0f;
    }
    chosen[n] = add && amplitude[n] > 0.0f ? 0.0f : 1.0f;
    int position[states::stateCount];
    (void)bound::normalisedAmplitudePositions(chosen, position);
    for (int m = 0; m < states::stateCount; ++m) {
        dragBar(demo, panel, bound::amplitudeBarIds[m], position[m],
                amplitude[m] != bound::amplitudeFromPosition(position[m]));
    }
    return true;
}

void pictureClick(const platform::PictureClick& click) {
    if (!running || !runningPanel || click.control) return;
    if (!bound::boundVariantOf(running)) return;
    // The lines the animation thread drew, not the states it may be setting up again.
    const int n = bound::publishedLevelAtPoint(click.x, click.y);
    if (n >= 0) chooseLevel(*running, *runningPanel, n, click.shift);
}

bool lectureKey(const platform::KeyPress& key) { return lectureKey(runningPanel, key); }

bool lectureKey(platform::DialogHost* panel, const platform::KeyPress& key) {
    if (!running) return false;
    if (key.key == 'I' && plain(key)) {
        run::toggleImaginary();
        return true;
    }
    if (key.key == 'X' && plain(key)) {
        run::toggleExpectations();
        return true;
    }
    if (key.key == 'N' && plain(key)) {
        if (panel) normaliseAmplitudes(*running, *panel);
        return true;
    }
    if ((key.key == 'P' || key.key == platform::keyPause) && plain(key)) {
        run::togglePause();
        return true;
    }
    if (key.key == '.' && plain(key)) {
        run::requestStep();
        return true;
    }
    if (key.key == 'E' && plain(key)) {
        run::toggleNumbers();
        return true;
    }
    if (key.key == 'C' && key.control && !key.shift && !key.alt) {
        copyScene(*running);
        return true;
    }
    return false;
}

}  // namespace mv::app
