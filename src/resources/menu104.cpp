#include "resources/menu_commands.h"
#include "resources/templates.h"

namespace mv {

// "Particle in a double Box" stands before "Particle in a thin wall Box" although its command
// number is higher.
const MenuItem menu104[] = {
    {"File", "Exit", commandExit},
    {"Functions", "Free Particle: Two Waves", commandTwoWaves},
    {"Functions", "Free Particle: Five Waves", commandFiveWaves},
    {"Functions", "Free Particle: Sixteen Waves", commandSixteenWaves},
    {"Functions", "Particle in Harmonic Potential", commandHarmonic},
    {"Functions", "Particle in Morse Potential", commandMorse},
    {"Functions", "Particle in Morse Potential 2", commandMorse2},
    {"Functions", "Particle in a Box", commandBox},
    {"Functions", "Particle in a double Box", commandDoubleBox},
    {"Functions", "Particle in a thin wall Box", commandThinWallBox},
    {"Functions", "Clear Screen", commandClearScreen},
    {"Help", "Help and Instructions", commandHelp},
    {"Help", nullptr, 0},
    {"Help", "About Marovelin", commandAbout},
};
const int menu104Count = static_cast<int>(sizeof(menu104) / sizeof(menu104[0]));

}  // namespace mv
