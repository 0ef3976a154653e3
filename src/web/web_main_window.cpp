// The main window of the browser edition: the page's menu bar and picture. The page queues the
// menu's commands; the window procedure takes them one by one, between display refreshes, so a
// Demonstration's run (its panel and routine) happens inside one command as on the desktop.
#include <emscripten.h>

#include <deque>
#include <string>

#include "app/parameter_setting.h"
#include "draw/palette.h"
#include "platform/dialog.h"
#include "raster/display.h"
#include "platform/help.h"
#include "platform/window.h"
#include "platform/modal_dialog.h"
#include "web/page_picture.h"
#include "web/page_wait.h"
#include "app/scene_address.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "web/web_backend.h"
#include "web/web_dialog.h"

// Page side (web/marovelin_library.js).
extern "C" {
int mvWebAddressFragment(char* buffer, int size);
void mvWebShowMessage(const char* text);
void mvWebLayout(int scaleOne, int* width, int* height, int* quarters);
void mvWebAddMenuItem(const char* popup, const char* text, int command);
void mvWebSetMenuEnabled(int enabled);
void mvWebOpenHelp();
void mvWebCloseHelp();
void mvWebShowEnded();
void mvWebSceneHeld(int frames);
}

namespace mv::web {

using namespace platform;
using namespace raster;
using namespace app;

namespace {

WindowProcedure windowProcedure = nullptr;
std::deque<std::uint32_t> commands;
bool quitPosted = false;
int framesShown = 0;
// Told when a resize has cleared the picture, so that a held animation draws it again.
void (*pictureClearedNotice)() = nullptr;

// What each frame cost in the page, from the module's wake-up to the hand-over of the changed
// rectangles (computation, drawing, copy to the 2D canvas), in microseconds of the page's clock
// (which a page without cross-origin isolation coarsens; the benchmark takes the mean of many).
// Frame 0 and its set-up are left out; the first frames of the page's life are kept.
constexpr int frameTimeCapacity = 8192;
float frameTimes[frameTimeCapacity];
int frameTimeCount = 0;

// The scene the address opened, while it runs.
struct HeldScene {
    SceneAddress address;
    bool active = false;
    int framesOfRun = 0;
    bool held = false;    // after its last frame, with the panel open
    bool replay = false;  // a resize cleared the held picture: run the scene again to it
} scene;

void applySceneSettings(WebDialog& panel, void*) {
    if (!scene.active) return;
    for (const auto& [name, value] : scene.address.settings) (void)app::applySetting(*scene.address.demo, panel, name, value);
}

// After each frame: the frame goes to the page's canvas, then the page has the module back until
// its next refresh. A held scene stops after its last frame and keeps the picture and panel.
void presentToPage(Canvas& canvas, void*) {
    showPicture(canvas);
    if (framesShown > 0 && frameTimeCount < frameTimeCapacity) {
        frameTimes[frameTimeCount++] = static_cast<float>((emscripten_get_now() - pageResumedAt()) * 1000.0);
    }
    ++framesShown;
    if (scene.active) {
        const int ofRun = scene.framesOfRun++;
        WebDialog* panel = openWebDialog();
        if (ofRun == 0 && panel) panel->pageCommand(commandCancel);
        if (ofRun + 1 == scene.address.frames) {
            mvWebSceneHeld(ofRun + 1);
            scene.held = true;
            while (panel && !panel->ended()) {
                waitForPage();
                // A resize cleared the held picture. The scene's frames depend on its settings
                // only, so the same picture comes back at the new size by running them again:
                // this run ends as STOP ends it, and the main loop opens the scene anew.
                if (scene.replay && !panel->ended()) panel->pageCommand(commandOk);
            }
            scene.held = false;
            scene.active = false;
            return;
        }
        // A held scene is for its last picture (slides, screenshots, tests): its frames follow
        // each other as fast as the page allows, each still handed to the canvas.
        yieldToPage();
        return;
    }
    waitForPage();
}

}  // namespace

}  // namespace mv::web

namespace mv::platform {

using namespace web;

int runMainWindow(int, char**, WindowProcedure procedure, const WindowResources& resources) {
    installWebBackend();
    windowProcedure = procedure;
    setWebDialogTemplates(resources.dialogs);
    char fragment[sceneAddressLimit + 2];
    const int length = mvWebAddressFragment(fragment, sizeof fragment);
    scene.address = length < 0 ? parseSceneAddress(std::string(sceneAddressLimit + 1, ' '))
                               : parseSceneAddress(std::string(fragment, static_cast<std::size_t>(length)));

    int width = 0, height = 0, quarters = 4;
    mvWebLayout(scene.address.scaleOne, &width, &height, &quarters);
    static Canvas canvas(width, height, 1.0, raster::pagePixels);
    if (quarters != 4) canvas.resizeScaled(width, height, quarters, 1.0);
    setMainWindowCanvas(&canvas);
    setFramePresenter(presentToPage, nullptr);
    setModalDialogRunner(runWebDialog, nullptr);
    setPanelOpenHook(applySceneSettings, nullptr);
    for (const MenuItem& item : resources.menu) {
        mvWebAddMenuItem(item.popup, item.text, static_cast<int>(item.command));
    }
    (void)windowProcedure(WindowMessage::create, 0);

    if (!scene.address.error.empty()) {
        mvWebShowMessage(scene.address.error.c_str());
    } else if (scene.address.demo) {
        scene.active = scene.address.frames > 0;
        // show=x, show=imag: the scene opens with the expectation values or the imaginary part shown.
        if (scene.address.expectations) run::setFlag(run::LectureControls.showExpectations, true);
        if (scene.address.imaginary) run::setFlag(run::LectureControls.showImaginary, true);
        commands.push_back(scene.address.demo->command);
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
        (void)windowProcedure(WindowMessage::command, command);
        scene.active = false;
        commands.clear();  // a menu is not usable while a panel is open; nothing stays queued
        if (scene.replay) {
            scene.replay = false;
            scene.active = true;
            scene.framesOfRun = 0;
            commands.push_back(scene.address.demo->command);
            continue;
        }
        mvWebSetMenuEnabled(1);
    }
    showPicture(canvas);
    mvWebShowEnded();
    return 0;
}

void closeMainWindow() {
    if (windowProcedure) (void)windowProcedure(WindowMessage::destroy, 0);
}

void postQuitMessage(int) { quitPosted = true; }

void setPictureClearedNotice(void (*notice)()) { pictureClearedNotice = notice; }

}  // namespace mv::platform

namespace mv::web {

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
EMSCRIPTEN_KEEPALIVE void mv_web_menu_command(int command) {
    if (!mv::web::openWebDialog()) mv::web::commands.push_back(static_cast<std::uint32_t>(command));
}
// The window was resized: the picture starts black at its new size and scale, as on the
// desktop; an animation that is waiting or paused draws its picture again at once.
EMSCRIPTEN_KEEPALIVE void mv_web_resize(int width, int height, int quarters) {
    if (!mv::web::windowProcedure) return;
    mv::raster::mainWindowCanvas().resizeScaled(width, height, quarters, 1.0);
    if (mv::web::scene.held) mv::web::scene.replay = true;
    if (mv::web::pictureClearedNotice) mv::web::pictureClearedNotice();
}
EMSCRIPTEN_KEEPALIVE int mv_web_frames_shown() { return mv::web::framesShown; }
EMSCRIPTEN_KEEPALIVE int mv_web_frame_time_count() { return mv::web::frameTimeCount; }
EMSCRIPTEN_KEEPALIVE float mv_web_frame_time(int k) {
    return k >= 0 && k < mv::web::frameTimeCount ? mv::web::frameTimes[k] : 0.0f;
}
}
