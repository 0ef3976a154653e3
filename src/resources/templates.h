// The program's resources as C++ tables: menu 104 and the dialog templates 105 to 114.
#pragma once
#include "platform/dialog_template.h"
#include "platform/menu_item.h"
#include "platform/window.h"

namespace mv::resources {

// Menu 104 in the order its items appear.
extern const platform::MenuItem menu104[];
extern const int menu104Count;

// The template of dialog id (105 to 114), nullptr when there is none.
const platform::DialogTemplate* findDialogTemplate(int id);

// What the main window is built from: menu 104 and these dialog templates.
platform::WindowResources programResources();

}  // namespace mv::resources
