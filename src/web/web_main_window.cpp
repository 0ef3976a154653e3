// The main window of the browser edition: the page's menu bar and picture. The page queues the
// menu's commands; the window procedure takes them one by one, between display refreshes, so a
// Demonstration's run (its panel and routine) happens inside one command as on the desktop.
#include "web/web_main_window.h"

#include <emscripten.h>

#include <deque>

#include "app/scene_address.h"
#include "platform/dialog_units.h"
#include "platform/help.h"
#include "platform/layout_scale.h"
#include "platform/picture_click.h"
#include "platform/picture_scale.h"
#include "raster/display.h"
#include "resources/demonstration_catalog.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "web/held_scene.h"
#include "web/page_arrangement.h"
#include "web/page_picture.h"
#include "web/page_wait.h"
#include "web/web_backend.h"
#include "web/web_dialog.h"

// Page side (web/marovelin_library.js).
extern "C" {
void mvWebShowMessage(const char* text);
void mvWebLayout(int scaleOne, int classic, int extentWidth, int extentHeight, double panelZoom, int* width,
                 int* height, int* scale);
void mvWebPlacePanel(double left, double top, int width, int height, double pageHeight);
void mvWebPlaceControl(int index, int x, int y);
void mvWebRelayoutSoon();
void mvWebRelayoutNow();
void mvWebHideMessage();
void mvWebReload();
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

// The classic layout (layout=classic) scales everything together, in quarters, as the page always
// did; the arranged page keeps the panel in CSS pixels and scales the picture alone, in eighths.
bool classicLayout = false;
bool addressChanged = false;  // the page's fragment changed: its scene opens next
bool pictureScaleOne = false;
PageViewport viewport;
const DialogTemplate* arrangedPanel = nullptr;  // the panel the picture makes room for

// The canvas takes its scale in eighths; the classic layout counts quarters.
void resizeCanvas(Canvas& canvas, int width, int height, int scale) {
    canvas.resizeScaled(width, height, classicLayout ? 2 * scale : scale, 1.0);
}
int canvasEighths(const Canvas& canvas) { return canvas.scaleEighths(); }

// The panel the picture makes room for, while it is open (nullptr otherwise).
const DialogTemplate* openArrangedPanel() {
    const WebDialog* open = openWebDialog();
    return open && arrangedPanel && open->dialogId() == arrangedPanel->id ? arrangedPanel : nullptr;
}

// The panel's controls at their places in its arrangement, and the panel at its place.
void placePanel(const DialogTemplate* panel, const PageArrangement& arrangement) {
    if (!panel) return;
    const DialogTemplate& t = *panel;
    for (int k = 0; k < t.controlCount && k < static_cast<int>(arrangement.flow.offsets.size()); ++k) {
        const ControlTemplate& c = t.controls[k];
        const Point offset = arrangement.flow.offsets[static_cast<std::size_t>(k)];
        mvWebPlaceControl(k, dialogUnitsToPixelsX(c.x + offset.x, t.fontPoints),
                          dialogUnitsToPixelsY(c.y + offset.y, t.fontPoints));
    }
    const Size outer = panelPixels(t, arrangement.flow.size);
    mvWebPlacePanel(arrangement.panelLeft, arrangement.panelTop, outer.cx, outer.cy, arrangement.pageHeight);
}

// Before a Demonstration opens: the picture makes room for its panel, taking its new scale now,
// while nothing runs, if the panel's shape asks for another.
void makeRoomForPanelOf(std::uint32_t command) {
    if (classicLayout) return;
    for (const resources::DemonstrationInfo& demo : resources::demonstrationCatalog) {
        if (demo.command != command) continue;
        const DialogTemplate* const panel = webDialogTemplate(demo.dialogId);
        if (!panel || panel == arrangedPanel) return;
        arrangedPanel = panel;
        mvWebRelayoutNow();
        return;
    }
}

}  // namespace

void pagePanelOpened(const DialogTemplate& panel) {
    if (classicLayout || panel.centred) return;
    arrangedPanel = &panel;
    const PageArrangement arrangement = arrangePage(viewport, arrangedPanel, pictureScaleOne);
    placePanel(&panel, arrangement);
    // A panel of another shape than the one the picture made room for: the picture takes its new
    // scale as after a resize, once this command has handed the page back.
    if (arrangement.pictureEighths != canvasEighths(mainWindowCanvas())) mvWebRelayoutSoon();
}

int runMainWindow(int, char**, WindowProcedure procedure, const WindowResources& resources) {
    windowProcedure = procedure;
    setWebDialogTemplates(resources.dialogs);
    const app::SceneAddress& address = readSceneAddress();

    classicLayout = address.classic;
    pictureScaleOne = address.scaleOne;
    // The picture makes room for the panel of the address's Demonstration, or for the tallest.
    arrangedPanel = address.demo ? webDialogTemplate(address.demo->dialogId) : nullptr;
    if (!arrangedPanel) arrangedPanel = tallestPanelTemplate();
    int width = 0, height = 0, scale = 4;
    mvWebLayout(address.scaleOne, address.classic, pictureExtent.right, pictureExtent.bottom, panelZoom, &width,
                &height, &scale);
    static Canvas canvas(width, height, 1.0, raster::pagePixels);
    if (scale != (classicLayout ? 4 : 8)) resizeCanvas(canvas, width, height, scale);
    setMainWindowCanvas(&canvas);
    for (const MenuItem& item : resources.menu) {
        mvWebAddMenuItem(item.popup, item.text, static_cast<int>(item.command));
    }
    windowOpen = true;
    (void)windowProcedure(WindowMessage::create, 0);

    // The address's scene is the first command; it runs again after a resize cleared it held.
    bool sceneNext = false;
    const auto openAddress = [&sceneNext](const app::SceneAddress& scene, bool changed) {
        if (!scene.error.empty()) {
            mvWebShowMessage(scene.error.c_str());
        } else if (scene.demo) {
            sceneNext = true;
            // show=x, show=imag: the scene opens with the expectation values or the imaginary part
            // shown (a changed address also hides what it does not ask for).
            if (scene.expectations || changed) run::setFlag(run::LectureControls.showExpectations, scene.expectations);
            if (scene.imaginary || changed) run::setFlag(run::LectureControls.showImaginary, scene.imaginary);
            commands.push_back(scene.demo->command);
        }
    };
    openAddress(address, false);

    while (!quitPosted) {
        showPicture(canvas);
        if (addressChanged) {
            // The running scene has ended (its panel stopped as STOP stops it); the new address's
            // scene is the next command. Another layout or scale= takes a fresh page.
            addressChanged = false;
            mvWebHideMessage();
            const app::SceneAddress& scene = readSceneAddress();
            if (scene.error.empty() && (scene.classic != classicLayout || scene.scaleOne != pictureScaleOne)) {
                mvWebReload();
                waitForPage();
                continue;
            }
            commands.clear();
            sceneNext = false;
            openAddress(scene, true);
            continue;
        }
        if (commands.empty()) {
            waitForPage();
            continue;
        }
        const std::uint32_t command = commands.front();
        commands.pop_front();
        makeRoomForPanelOf(command);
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
// The page's fragment changed (a new address in the same tab): a running Demonstration is stopped
// as STOP stops it (an open dialog as its OK button closes it), then the address's scene opens.
EMSCRIPTEN_KEEPALIVE void mv_web_address_changed() {
    if (!mv::web::windowOpen) return;
    mv::web::addressChanged = true;
    if (mv::web::WebDialog* d = mv::web::openWebDialog()) d->pageCommand(mv::platform::commandOk);
}
EMSCRIPTEN_KEEPALIVE void mv_web_menu_command(int command) {
    if (!mv::web::openWebDialog()) mv::web::commands.push_back(static_cast<std::uint32_t>(command));
}
// The page's arrangement for a viewport of width x height CSS pixels below a menu bar of
// menuHeight: the open panel placed, the picture's scale in eighths returned.
EMSCRIPTEN_KEEPALIVE int mv_web_arrange(double width, double height, double menuHeight, double ratio) {
    mv::web::viewport = mv::web::PageViewport{width, height, menuHeight, ratio};
    const mv::web::PageArrangement arrangement =
        mv::web::arrangePage(mv::web::viewport, mv::web::arrangedPanel, mv::web::pictureScaleOne);
    mv::web::placePanel(mv::web::openArrangedPanel(), arrangement);
    return arrangement.pictureEighths;
}
// The finest step between two picture scales, in eighths (the browser tests ask).
EMSCRIPTEN_KEEPALIVE int mv_web_picture_scale_step() { return mv::platform::pictureScaleStepEighths; }
// The window was resized: the picture starts black at its new size and scale (quarters in the
// classic layout, eighths in the arranged one), as on the desktop; an animation that is waiting or
// paused draws its picture again at once.
EMSCRIPTEN_KEEPALIVE void mv_web_resize(int width, int height, int scale) {
    if (!mv::web::windowProcedure) return;
    mv::web::resizeCanvas(mv::raster::mainWindowCanvas(), width, height, scale);
    mv::web::heldSceneResized();
    if (mv::web::windowOpen) (void)mv::web::windowProcedure(mv::platform::WindowMessage::pictureCleared, 0);
}
}
