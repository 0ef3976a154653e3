#include "web/held_scene.h"

#include <string>

#include "app/parameter_setting.h"
#include "platform/backend.h"
#include "raster/display.h"
#include "web/page_presenter.h"
#include "web/page_wait.h"

// Page side (web/marovelin_library.js).
extern "C" {
int mvWebAddressFragment(char* buffer, int size);
void mvWebSceneHeld(int frames);
}

namespace mv::web {

using namespace platform;

namespace {

// The scene the address opened, while it runs.
struct HeldScene {
    app::SceneAddress address;
    // The address's settings are made when its Demonstration's panel opens, with or without a
    // frame count: without one, the Demonstration then runs as from the menu (a bound one waits
    // for START), its bars at the given values. A later run from the menu opens as the program
    // left it.
    bool settingsDue = false;
    bool active = false;  // a frame count was given: START where needed, then held
    int framesOfRun = 0;
    bool held = false;    // after its last frame, with the panel open
    bool replay = false;  // a resize cleared the held picture: run the scene again to it
} scene;

// After each frame of a held scene: it gives START after frame 0, stops after its last frame and
// keeps the picture and panel; its frames follow each other as fast as the page allows. Once the
// scene has ended, the run's frames are the page's own.
class HeldScenePresenter final : public raster::FramePresenter {
public:
    void present(raster::Canvas& canvas) override {
        if (!scene.active) {
            pagePresenter().present(canvas);
            return;
        }
        showFrame(canvas);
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
    }
};

}  // namespace

const app::SceneAddress& readSceneAddress() {
    char fragment[app::sceneAddressLimit + 2];
    const int length = mvWebAddressFragment(fragment, sizeof fragment);
    scene.address = length < 0 ? app::parseSceneAddress(std::string(app::sceneAddressLimit + 1, ' '))
                               : app::parseSceneAddress(std::string(fragment, static_cast<std::size_t>(length)));
    return scene.address;
}

bool runSceneCommand(WindowProcedure procedure, std::uint32_t command) {
    scene.settingsDue = true;
    scene.active = scene.address.frames > 0;
    scene.framesOfRun = 0;
    if (scene.active) {
        HeldScenePresenter presenter;
        const Backend& page = backend();
        Backend held = page;
        held.presenter = &presenter;
        installBackend(&held);
        (void)procedure(WindowMessage::command, command);
        installBackend(&page);
    } else {
        (void)procedure(WindowMessage::command, command);
    }
    scene.active = false;
    scene.settingsDue = false;
    const bool again = scene.replay;
    scene.replay = false;
    return again;
}

void heldScenePanelOpened(WebDialog& panel) {
    if (!scene.settingsDue) return;
    for (const auto& [name, value] : scene.address.settings)
        (void)app::applySetting(*scene.address.demo, panel, name, value);
}

void heldSceneResized() {
    if (scene.held) scene.replay = true;
}

}  // namespace mv::web
