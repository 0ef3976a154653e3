// cos phi and sin phi of single-precision angles, correctly rounded to single precision: the
// double-precision sine and cosine (within 3.5 units in the last place of a double, from the SLEEF
// vector library) of the widened angle, rounded once. A double result that close can round to
// another float than the exact value only if the exact value lies within about 2^-51 of its own
// size of halfway between two floats. No float angle does: every finite float was checked against
// the yardstick by tools/unit_phase_check (docs/performance.md), and tests/simd/unit_phases_test.cpp
// keeps a large sample with the hard cases of argument reduction.
#pragma once
#include "simd/instruction_set.h"

namespace mv::simd {

// cosine[k] = cos(angle[k]), sine[k] = sin(angle[k]) for k < count, with the vector width of set
// (which the processor must run). Every set gives the same floats.
void unitPhases(InstructionSet set, const float* angle, float* cosine, float* sine, int count);

// The same for one angle in plain C library double precision: the straightforward yardstick.
void unitPhaseReference(float angle, float& cosine, float& sine);

}  // namespace mv::simd
