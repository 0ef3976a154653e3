// The stationary states of the five grid potentials as the desktop build's eigen-solver gives
// them, carried by the browser edition (which has no LAPACK). The table is generated at build
// time by marovelin-grid-tables; every value is kept as its 32-bit pattern.
#pragma once
#include <cstdint>

namespace mv::web {

struct EmbeddedGridStates {
    const char* name;
    std::uint64_t particleMassBits;  // the set-up's mass (kg) and grid step (pm), as doubles
    std::uint64_t gridStepBits;
    const std::uint32_t* potential;      // 301 floats (eV)
    const std::uint32_t* energy;         // 17 floats (eV)
    const std::uint32_t* eigenfunction;  // 17 x 301 floats, state by state
};

constexpr int embeddedGridStateCount = 5;
extern const EmbeddedGridStates embeddedGridStates[embeddedGridStateCount];

}  // namespace mv::web
