// The main window procedure: Palette on create and destroy, and the menu commands.
#pragma once
#include <cstdint>

#include "platform/dialog.h"
#include "platform/window.h"

namespace mv {

// Command identifiers of menu 104.
enum MenuCommand : std::uint32_t {
    commandTwoWaves = 40003,
    commandExit = 40004,
    commandClearScreen = 40005,
    commandHelp = 40006,
    commandAbout = 40007,
    commandFiveWaves = 40008,
    commandSixteenWaves = 40011,
    commandHarmonic = 40013,
    commandMorse = 40016,
    commandMorse2 = 40019,
    commandBox = 40022,
    commandThinWallBox = 40024,
    commandDoubleBox = 40025,
};

// The help document is opened by one name and closed by another spelling of it.
constexpr const char* helpFileOpen = "Marovelin.hlp";
constexpr const char* helpFileClose = "Marovelin.HLP";

bool mainWindowProcedure(WindowMessage message, std::uint32_t command);

// The About box closes only on command 1 (OK or Enter).
bool aboutDialogProcedure(DialogHost& dialog, const DialogMessage& message);

// Fills the client area of the main window's canvas with brushBlack.
void clearScreen();

}  // namespace mv
