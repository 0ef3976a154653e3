// The command identifiers of the program's menu, as the window procedure receives them.
#pragma once
#include <cstdint>

namespace mv::resources {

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

}  // namespace mv::resources
