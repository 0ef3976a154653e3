// Constants shared by the three free-particle Demonstrations: plane matter waves of an electron
// sampled at 301 plot points, two screen pixels apart.
#pragma once
#include "states/grid_points.h"

namespace mv::free {

// Wave number in 1/pm of an electron with 1 eV kinetic energy; k grows with the square root of
// the kinetic energy (with the momentum itself for the sixteen-wave packet).
constexpr float waveNumberFactor = 0.005123141f;
// Angular frequency in rad/fs per eV of total energy.
constexpr float angularFrequencyFactor = 1.5192538f;

constexpr int freeFirstColumn = 52;  // screen x of plot point 0
constexpr int freeColumnStep = 2;    // pixels between plot points

constexpr float componentPixels = 20.0f;  // pixels per unit of a component's amplitude
constexpr float sumScale = 0.707f;        // pixels per unit of the sum's real part

// Five and sixteen waves: screen x 152 (plot point 50) is the origin of the x axis.
constexpr int originPoint = 50;
// A scene of five or sixteen waves runs frames 0 to this number, then starts over.
constexpr int sceneLastFrame = 20000;

}  // namespace mv::free
