// What a backend (the desktop on its toolkit, the page in the browser, a headless run) gives the
// program: one record, installed by the program's entry before any font is made, window opened or
// thread started. The layers above call the platform's procedures (runMainWindow, runModalDialog,
// winHelp, copyTextToClipboard, ...) and raster::presentFrame, which reach it here. The run
// protocol itself is not in the record: each build links its one implementation (run/run_protocol.h).
#pragma once
#include <string>

#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/window.h"

namespace mv::raster {
class TextRenderer;
class FramePresenter;
}  // namespace mv::raster

namespace mv::platform {

struct Backend {
    // Draws text into the canvas's pixels; nullptr: texts draw nothing (plain tests of the pixels).
    raster::TextRenderer* text = nullptr;
    // Shows or closes the help document.
    void (*help)(const char* fileName, HelpCommand command) = nullptr;
    // The clipboard, as UTF-8 text.
    void (*copyText)(const std::string& text) = nullptr;
    std::string (*clipboardText)() = nullptr;

    // The window shell (window.h); nullptr: there is no window (a headless run).
    int (*runMainWindow)(int argc, char** argv, WindowProcedure procedure, const WindowResources& resources) = nullptr;
    void (*closeMainWindow)() = nullptr;
    void (*postQuitMessage)(int exitCode) = nullptr;

    // Runs dialog dialogId modally with the procedure and returns the dialog's result (main thread).
    int (*runDialog)(int dialogId, DialogProcedure procedure, void* context) = nullptr;

    // Hands each finished frame to the screen (animation thread); nullptr: frames go nowhere.
    raster::FramePresenter* presenter = nullptr;

    // The threaded run protocol's platform part: a new animation thread calls threadStarting
    // before its routine (a headless run holds it there until its panel has opened and taken its
    // settings) and threadEnded after it. Read on the main thread when the thread is launched.
    void (*threadStarting)(void* context) = nullptr;
    void (*threadEnded)(void* context) = nullptr;

    // Handed to runDialog, threadStarting and threadEnded: a headless run's own state.
    void* context = nullptr;
};

// The record must stay valid while it is installed: a static of the backend, or a headless run's
// own for the length of the run, which puts the previous record back afterwards. Installing the
// same record again is harmless; nullptr installs an empty one.
void installBackend(const Backend* backend);
// The installed record, or an empty one.
const Backend& backend();

}  // namespace mv::platform
