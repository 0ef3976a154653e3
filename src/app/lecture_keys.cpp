#include "app/lecture_keys.h"

#include <atomic>

#include "run/lecture_controls.h"
#include "app/scene_command.h"
#include "platform/clipboard.h"
#include "platform/display.h"

namespace mv {

namespace {
// Written by the main thread around a run, read by the main thread's key handling.
const Demonstration* running = nullptr;

bool plain(const KeyPress& key) { return !key.control && !key.shift && !key.alt; }

void copyScene(const Demonstration& demo) {
    SceneView view;
    view.frames = LectureControls.sceneFrame.load(std::memory_order_relaxed) + 1;
    const Rect client = mainWindowCanvas().clientRect();
    view.width = client.right - client.left;
    view.height = client.bottom - client.top;
    view.numbers = numbersShown();
    copyTextToClipboard(sceneClipboardText(demo, view));
}
}  // namespace

void setRunningDemonstration(const Demonstration* demo) { running = demo; }
const Demonstration* runningDemonstration() { return running; }

bool lectureKey(const KeyPress& key) {
    if (!running) return false;
    if ((key.key == 'P' || key.key == keyPause) && plain(key)) {
        togglePause();
        return true;
    }
    if (key.key == '.' && plain(key)) {
        requestStep();
        return true;
    }
    if (key.key == 'E' && plain(key)) {
        toggleNumbers();
        return true;
    }
    if (key.key == 'C' && key.control && !key.shift && !key.alt) {
        copyScene(*running);
        return true;
    }
    return false;
}

}  // namespace mv
