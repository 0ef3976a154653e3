#include "app/lecture_keys.h"

#include <atomic>

#include "run/lecture_controls.h"
#include "app/scene_command.h"
#include "platform/clipboard.h"
#include "raster/display.h"

namespace mv::app {

namespace {
// Written by the main thread around a run, read by the main thread's key handling.
const run::Demonstration* running = nullptr;

bool plain(const platform::KeyPress& key) { return !key.control && !key.shift && !key.alt; }

void copyScene(const run::Demonstration& demo) {
    SceneView view;
    view.frames = run::LectureControls.sceneFrame.load(std::memory_order_relaxed) + 1;
    const platform::Rect client = raster::mainWindowCanvas().clientRect();
    view.width = client.right - client.left;
    view.height = client.bottom - client.top;
    view.numbers = run::numbersShown();
    platform::copyTextToClipboard(sceneClipboardText(demo, view));
}
}  // namespace

void setRunningDemonstration(const run::Demonstration* demo) { running = demo; }

bool lectureKey(const platform::KeyPress& key) {
    if (!running) return false;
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
