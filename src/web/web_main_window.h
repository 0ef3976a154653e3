// The main window of the browser edition: the page's menu bar and picture. The web backend's
// record hands out its window shell (platform/window.h).
#pragma once
#include <cstdint>

#include "platform/window.h"

namespace mv::web {

int runMainWindow(int argc, char** argv, platform::WindowProcedure procedure,
                  const platform::WindowResources& resources);
void closeMainWindow();
void postQuitMessage(int exitCode);

// A key the open dialog (inDialog) or the main window had no use for goes to the window
// procedure as a key message; true when the procedure used it.
bool sendKeyToWindow(const platform::KeyPress& key, bool inDialog);

// A dialog's controls are in the page: a control panel takes its place beside or below the
// picture, its groups in columns where it must (web/page_arrangement.h); the picture makes room
// for it at the next refresh if its scale changes. Nothing moves in the classic layout.
void pagePanelOpened(const platform::DialogTemplate& panel);

}  // namespace mv::web
