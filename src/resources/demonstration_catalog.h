// What the program knows of each Demonstration before any of its code runs: the name the render
// tool uses, the menu text and command, the control panel's dialog, and whether the animation
// waits for START after its first frame. The menu, the window procedure, the panels, the render
// and states tools and the CPU script all take these from here.
#pragma once
#include <span>

#include "resources/dialog_ids.h"
#include "resources/menu_commands.h"

namespace mv::resources {

struct DemonstrationInfo {
    const char* renderName;
    const char* menuText;
    MenuCommand command;
    int dialogId;
    bool waitsForStart;  // the panel has START; the thread waits for it after frame 0
};

// Menu order. "Particle in a double Box" stands before "Particle in a thin wall Box" although its
// command number is higher.
inline constexpr DemonstrationInfo demonstrationCatalog[] = {
    {.renderName = "two-waves",
     .menuText = "Free Particle: Two Waves",
     .command = commandTwoWaves,
     .dialogId = twoWavesDialogId,
     .waitsForStart = false},
    {.renderName = "five-waves",
     .menuText = "Free Particle: Five Waves",
     .command = commandFiveWaves,
     .dialogId = fiveWavesDialogId,
     .waitsForStart = false},
    {.renderName = "sixteen-waves",
     .menuText = "Free Particle: Sixteen Waves",
     .command = commandSixteenWaves,
     .dialogId = sixteenWavesDialogId,
     .waitsForStart = false},
    {.renderName = "harmonic",
     .menuText = "Particle in Harmonic Potential",
     .command = commandHarmonic,
     .dialogId = harmonicDialogId,
     .waitsForStart = false},
    {.renderName = "morse",
     .menuText = "Particle in Morse Potential",
     .command = commandMorse,
     .dialogId = morseDialogId,
     .waitsForStart = true},
    {.renderName = "morse2",
     .menuText = "Particle in Morse Potential 2",
     .command = commandMorse2,
     .dialogId = morse2DialogId,
     .waitsForStart = true},
    {.renderName = "box",
     .menuText = "Particle in a Box",
     .command = commandBox,
     .dialogId = boxDialogId,
     .waitsForStart = true},
    {.renderName = "double-box",
     .menuText = "Particle in a double Box",
     .command = commandDoubleBox,
     .dialogId = doubleBoxDialogId,
     .waitsForStart = true},
    {.renderName = "thin-wall-box",
     .menuText = "Particle in a thin wall Box",
     .command = commandThinWallBox,
     .dialogId = thinWallBoxDialogId,
     .waitsForStart = true},
};

inline constexpr const DemonstrationInfo& twoWavesInfo = demonstrationCatalog[0];
inline constexpr const DemonstrationInfo& fiveWavesInfo = demonstrationCatalog[1];
inline constexpr const DemonstrationInfo& sixteenWavesInfo = demonstrationCatalog[2];
inline constexpr const DemonstrationInfo& harmonicInfo = demonstrationCatalog[3];
inline constexpr const DemonstrationInfo& morseInfo = demonstrationCatalog[4];
inline constexpr const DemonstrationInfo& morse2Info = demonstrationCatalog[5];
inline constexpr const DemonstrationInfo& boxInfo = demonstrationCatalog[6];
inline constexpr const DemonstrationInfo& doubleBoxInfo = demonstrationCatalog[7];
inline constexpr const DemonstrationInfo& thinWallBoxInfo = demonstrationCatalog[8];

}  // namespace mv::resources
