// Runs a Demonstration without a window: its thread draws on an offscreen canvas, its panel
// procedure runs on a dialog model (no window), opened as the menu command would open it. START is given
// after frame 0 and STOP after a chosen frame, both from the panel's side.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/demonstration_table.h"
#include "app/parameter_setting.h"
#include "raster/canvas.h"
#include "run/dialog_model.h"

namespace mv::app {

struct HeadlessRun {
    int stopAfterFrame = 0;            // STOP is posted once this frame (counted from 0) is shown
    bool startAfterFirstFrame = true;  // START (command 2) is posted after frame 0
    // Field assignments made after the panel has opened and before frame 0, as a scroll bar would.
    std::vector<std::pair<std::string, std::string>> settings;
    bool showNumbers = false;       // the numbers shown on request, for this run
    bool showExpectations = false;  // the expectation values (key X), for this run
    bool showImaginary = false;     // the imaginary part (key I), for this run
    // Called on the animation thread after each frame has been drawn; may post messages.
    void (*onFrame)(int frame, raster::Canvas& canvas, run::DialogModel& panel, void* context) = nullptr;
    void* context = nullptr;
};

struct HeadlessResult {
    bool ok = false;
    std::string error;               // why the run was refused (unknown field, value out of range)
    int framesShown = 0;             // frames handed to the presenter (a picture redrawn at the same time counts too)
    int lastSceneFrame = 0;          // index of the last frame drawn in its scene or cycle
    bool threadEndedItself = false;  // the thread ended before STOP was given
    std::vector<StoredSetting> settings;  // in the order they were made
};

// The canvas must outlive the call; the Palette is created when it does not exist yet.
HeadlessResult runHeadless(const run::Demonstration& demo, raster::Canvas& canvas, const HeadlessRun& run);

}  // namespace mv::app
