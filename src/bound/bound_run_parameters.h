// The one record through which a bound-state control panel steers the running bound-state
// animation: the amplitudes of the 17 lowest stationary states, the time step per frame and the
// preset parameter alpha. Shared by all six bound-state Demonstrations and never reset, so the
// values one run leaves are where the next run starts.
#pragma once
#include <atomic>

#include "states/eigen_basis.h"

namespace mv::bound {

struct BoundRunParametersRecord {
    // Real, non-negative weights of states 0..16; not normalised.
    std::atomic<float> amplitude[states::stateCount];
    std::atomic<float> timeStep;  // fs per frame
    std::atomic<float> alpha;     // coherent-preset parameter
};

// Start values at program start; the panel writes, the animation thread reads, both relaxed.
extern BoundRunParametersRecord BoundRunParameters;

// The record's values as plain numbers; boundStartValues holds them as the program starts.
struct BoundRunValues {
    float amplitude[states::stateCount];
    float timeStep;
    float alpha;
};
extern const BoundRunValues boundStartValues;

inline float loadParameter(const std::atomic<float>& field) { return field.load(std::memory_order_relaxed); }
inline void storeParameter(std::atomic<float>& field, float value) { field.store(value, std::memory_order_relaxed); }

}  // namespace mv::bound
