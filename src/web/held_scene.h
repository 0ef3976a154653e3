// The scene an address opens (app/scene_address.h). With frames=N it is held: its Demonstration
// gives START where it waits for it, runs exactly N frames as fast as the page allows (each still
// handed to the page's canvas) and holds the last picture with the panel open, for slides,
// screenshots and the browser tests. A resize while it holds runs it again to the same picture at
// the new size. Without frames=N the Demonstration runs as its menu command runs it.
#pragma once
#include "app/scene_address.h"
#include "platform/window.h"
#include "web/web_dialog.h"

namespace mv::web {

// Reads the scene from the page's address (once, at start).
const app::SceneAddress& readSceneAddress();

// Runs the scene's menu command through the window procedure; a held scene runs as a backend of
// its own (the installed record with the held scene's presenter), the installed record back
// afterwards. Returns true when a resize cleared the held picture: the command is to run again.
bool runSceneCommand(platform::WindowProcedure procedure, std::uint32_t command);

// The dialog runner's call once a Demonstration's panel has opened and taken init, before its
// routine runs: a held scene's settings go to the panel, as its scroll bars would make them.
void heldScenePanelOpened(WebDialog& panel);

// A resize has cleared the picture: a held scene is run again to it.
void heldSceneResized();

}  // namespace mv::web
