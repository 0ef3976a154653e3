// Every wave function of the program, free or bound, is sampled at the same 301 points, and every
// curve on the screen has one point per sample.
#pragma once

namespace mv::states {

constexpr int gridPointCount = 301;

}  // namespace mv::states
