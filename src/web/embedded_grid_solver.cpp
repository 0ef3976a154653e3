// The browser edition's solveGridEigenstates: the states come from the tables the desktop
// solver wrote at build time. A set-up is recognised by its mass and grid step, and among those
// by the potential nearest to the one just written (its Morse curve goes through this
// platform's exp, which may differ from the desktop's in the last bit).
#include <cmath>
#include <cstring>

#include "states/eigen_basis.h"
#include "states/grid_eigen_solver.h"
#include "web/embedded_grid_states.h"

namespace mv::states {

namespace {
float fromBits(std::uint32_t w) {
    float v;
    std::memcpy(&v, &w, sizeof v);
    return v;
}
std::uint64_t bitsOf(double v) {
    std::uint64_t w;
    std::memcpy(&w, &v, sizeof w);
    return w;
}
// Farther than this (eV) at any point and the potential is not one of the tables'.
constexpr float potentialTolerance = 1e-5f;
}  // namespace

void solveGridEigenstates(double gridStep, double particleMass) {
    const web::EmbeddedGridStates* best = nullptr;
    float bestDistance = potentialTolerance;
    for (const web::EmbeddedGridStates& t : web::embeddedGridStates) {
        if (t.particleMassBits != bitsOf(particleMass) || t.gridStepBits != bitsOf(gridStep)) continue;
        float distance = 0;
        for (int i = 0; i < gridPointCount; ++i) {
            distance = std::fmax(distance, std::fabs(fromBits(t.potential[i]) - EigenBasis.potential[i]));
        }
        if (distance <= bestDistance) {
            best = &t;
            bestDistance = distance;
        }
    }
    // An unknown potential is a solver failure: the last states stay in place.
    if (!best) return;
    for (int s = 0; s < stateCount; ++s) {
        EigenBasis.energy[s] = fromBits(best->energy[s]);
        for (int i = 0; i < gridPointCount; ++i) {
            EigenBasis.eigenfunction[s][i] = fromBits(best->eigenfunction[s * gridPointCount + i]);
        }
    }
}

}  // namespace mv::states
