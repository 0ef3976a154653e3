// The main window of the browser edition: the page's menu bar and picture. The page queues the
// menu's commands; the window procedure takes them one by one, between display refreshes, so a
// Demonstration's run (its panel and routine) happens inside one command as on the desktop.
#include "web/web_main_window.h"

#include <emscripten.h>

#include <deque>

#include "app/scene_address.h"
#include "platform/help.h"
#include "platform/picture_click.h"
#include "raster/display.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "web/held_scene.h"
#include "web/page_picture.h"
#include "web/page_wait.h"
#include "web/web_backend.h"
#include "web/web_dialog.h"

// Page side (web/marovelin_library.js).
extern "C" {
void mvWebShowMessage(const char* text);
void mvWebLayout(int scaleOne, int* width, int* height, int* quarters);
void mvWebAddMenuItem(const char* popup, const char* text, int command);
void mvWebSetMenuEnabled(int enabled);
void mvWebOpenHelp();
void mvWebCloseHelp();
void mvWebShowEnded();
}

namespace mv::web {

using namespace platform;
using namespace raster;

namespace {

WindowProcedure windowProcedure = nullptr;
bool windowOpen = false;  // from the create message to the destroy message
std::deque<std::uint32_t> commands;
bool quitPosted = false;

}  // namespace

int runMainWindow(int, char**, WindowProcedure procedure, const WindowResources& resources) {
    windowProcedure = procedure;
    setWebDialogTemplates(resources.dialogs);
    const app::SceneAddress& address = readSceneAddress();

    int width = 0, height = 0, quarters = 4;
    mvWebLayout(address.scaleOne, &width, &height, &quarters);
    static Canvas canvas(width, height, 1.0, raster::pagePixels);
    if (quarters != 4) canvas.resizeScaled(width, height, 2 * quarters, 1.0);
    setMainWindowCanvas(&canvas);
    for (const MenuItem& item : resources.menu) {
        mvWebAddMenuItem(item.popup, item.text, static_cast<int>(item.command));
    }
    windowOpen = true;
    (void)windowProcedure(WindowMessage::create, 0);

    // The address's scene is the first command; it runs again after a resize cleared it held.
    bool sceneNext = false;
    if (!address.error.empty()) {
        mvWebShowMessage(address.error.c_str());
    } else if (address.demo) {
        sceneNext = true;
        // show=x, show=imag: the scene opens with the expectation values or the imaginary part shown.
        if (address.expectations) run::setFlag(run::LectureControls.showExpectations, true);
        if (address.imaginary) run::setFlag(run::LectureControls.showImaginary, true);
        commands.push_back(address.demo->command);
    }

    while (!quitPosted) {
        showPicture(canvas);
        if (commands.empty()) {
            waitForPage();
            continue;
        }
        const std::uint32_t command = commands.front();
        commands.pop_front();
        mvWebSetMenuEnabled(0);
        bool again = false;
        if (sceneNext) {
            again = runSceneCommand(windowProcedure, command);
        } else {
            (void)windowProcedure(WindowMessage::command, command);
        }
        sceneNext = again;
        commands.clear();  // a menu is not usable while a panel is open; nothing stays queued
        if (again) {
            commands.push_back(command);
            continue;
        }
        mvWebSetMenuEnabled(1);
    }
    showPicture(canvas);
    mvWebShowEnded();
    return 0;
}

void closeMainWindow() {
    if (!windowProcedure) return;
    windowOpen = false;
    (void)windowProcedure(WindowMessage::destroy, 0);
}

void postQuitMessage(int) { quitPosted = true; }

bool sendKeyToWindow(const KeyPress& key, bool inDialog) {
    return windowOpen && windowProcedure(WindowMessage::key, keyMessage(key, inDialog));
}

// The help document travels inside the page.
void showHelp(const char*, platform::HelpCommand command) {
    if (command == platform::HelpCommand::contents) {
        mvWebOpenHelp();
    } else {
        mvWebCloseHelp();
    }
}

}  // namespace mv::web

// Entry points for the page.
extern "C" {
// A click on the picture, already in layout pixels (the page divides by its scale).
EMSCRIPTEN_KEEPALIVE void mv_web_picture_click(int x, int y, int shift, int control) {
    if (!mv::web::windowOpen) return;
    const mv::platform::PictureClick click{x, y, shift != 0, control != 0};
    (void)mv::web::windowProcedure(mv::platform::WindowMessage::pictureClick, mv::platform::pictureClickMessage(click));
}
EMSCRIPTEN_KEEPALIVE void mv_web_menu_command(int command) {
    if (!mv::web::openWebDialog()) mv::web::commands.push_back(static_cast<std::uint32_t>(command));
}
// The window was resized: the picture starts black at its new size and scale, as on the
// desktop; an animation that is waiting or paused draws its picture again at once.
EMSCRIPTEN_KEEPALIVE void mv_web_resize(int width, int height, int quarters) {
    if (!mv::web::windowProcedure) return;
    mv::raster::mainWindowCanvas().resizeScaled(width, height, 2 * quarters, 1.0);
    mv::web::heldSceneResized();
    if (mv::web::windowOpen) (void)mv::web::windowProcedure(mv::platform::WindowMessage::pictureCleared, 0);
}
}
