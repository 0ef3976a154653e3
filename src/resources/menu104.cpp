#include "resources/templates.h"

namespace mv {

// "Particle in a double Box" stands before "Particle in a thin wall Box" although its command
// number is higher.
const MenuItem menu104[] = {
    {"File", "Exit", 40004},
    {"Functions", "Free Particle: Two Waves", 40003},
    {"Functions", "Free Particle: Five Waves", 40008},
    {"Functions", "Free Particle: Sixteen Waves", 40011},
    {"Functions", "Particle in Harmonic Potential", 40013},
    {"Functions", "Particle in Morse Potential", 40016},
    {"Functions", "Particle in Morse Potential 2", 40019},
    {"Functions", "Particle in a Box", 40022},
    {"Functions", "Particle in a double Box", 40025},
    {"Functions", "Particle in a thin wall Box", 40024},
    {"Functions", "Clear Screen", 40005},
    {"Help", "Help and Instructions", 40006},
    {"Help", nullptr, 0},
    {"Help", "About Marovelin", 40007},
};
const int menu104Count = static_cast<int>(sizeof(menu104) / sizeof(menu104[0]));

}  // namespace mv
