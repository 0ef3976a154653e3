// cos phi and sin phi of single-precision angles, correctly rounded to single precision: the
// double-precision sine and cosine (within 894 units in the last place of a double, from our own
// vector kernel, unit_phase_kernel.h) of the widened angle, rounded once; where that double lies
// within 4096 of its units of halfway between two floats (one result in 65,536; 9830.4 is one),
// or the angle lies beyond the kernel's range (never in a scene), from the C library and long
// double instead.
// tools/unit_phase_check.cpp checks every finite float against the yardstick on every instruction set;
// tests/simd/unit_phases_test.cpp keeps a large sample.
#pragma once
#include "simd/instruction_set.h"

namespace mv::simd {

// cosine[k] = cos(angle[k]), sine[k] = sin(angle[k]) for k < count, with the vector width of set
// (which the processor must run). Every set gives the same floats.
void unitPhases(InstructionSet set, const float* angle, float* cosine, float* sine, int count);

// The same for one angle in plain C library double precision: the straightforward yardstick.
void unitPhaseReference(float angle, float& cosine, float& sine);

}  // namespace mv::simd
