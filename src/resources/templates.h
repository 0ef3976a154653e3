// The program's resources as C++ tables: the main window's menu and the dialog templates
// (their identifiers in resources/dialog_ids.h, their controls' in resources/control_ids.h).
#pragma once
#include "platform/dialog_template.h"
#include "platform/menu_item.h"
#include "platform/window.h"

namespace mv::resources {

// The main window's menu in the order its items appear.
extern const platform::MenuItem programMenu[];
extern const int programMenuCount;

// The template of dialog id (resources/dialog_ids.h), nullptr when there is none.
const platform::DialogTemplate* findDialogTemplate(int id);

// What the main window is built from: the program's menu and these dialog templates.
platform::WindowResources programResources();

}  // namespace mv::resources
