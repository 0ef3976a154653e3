// The main window procedure: Palette on create and destroy, and the menu commands.
#pragma once
#include <cstdint>

#include "platform/dialog.h"
#include "platform/window.h"
#include "resources/menu_commands.h"

namespace mv::app {

// The help document is opened by one name and closed by another spelling of it.
constexpr const char* helpFileOpen = "Marovelin.hlp";
constexpr const char* helpFileClose = "Marovelin.HLP";

bool mainWindowProcedure(platform::WindowMessage message, std::uint32_t command);

// The About box closes only on command 1 (OK or Enter).
bool aboutDialogProcedure(platform::DialogHost& dialog, const platform::DialogMessage& message);

// Fills the client area of the main window's canvas with brushBlack.
void clearScreen();

}  // namespace mv::app
