// What a bound-state frame needs besides its curves: the variant's states set up in EigenBasis,
// the phase rates, the scales of the wave rows, the amplitudes and the time step the program
// starts with. Shared by the frame benchmarks of the desktop and of the page.
#pragma once

#include "bound/bound_frame.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "states/eigen_basis.h"
#include "states/units.h"

namespace mv::bench {

template <typename Real>
struct BoundFrameInputs {
    Real phaseRate[states::stateCount];
    bound::BoundWaveScales scales;
    float amplitude[states::stateCount];
    Real timeStep;
};

template <typename Real>
BoundFrameInputs<Real> setUpBoundFrames(const bound::BoundVariant& variant) {
    variant.grid->pixelsPerStep = bound::boundPixelsPerStep;
    variant.grid->pmPerPixel = variant.pmPerPixel;
    variant.setUp();
    BoundFrameInputs<Real> in{};
    for (int n = 0; n < states::stateCount; ++n) {
        in.phaseRate[n] = static_cast<Real>(states::units::energyToAngularFrequency) *
                          static_cast<Real>(states::EigenBasis.energy[n]);
        in.amplitude[n] = bound::loadParameter(bound::BoundRunParameters.amplitude[n]);
    }
    in.scales = bound::BoundWaveScales{bound::realPartBaselineY, bound::densityBaselineY, variant.realPartScale,
                                       variant.densityScale};
    in.timeStep = static_cast<Real>(bound::loadParameter(bound::BoundRunParameters.timeStep));
    return in;
}

}  // namespace mv::bench
