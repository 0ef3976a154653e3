// The guide's numbers against the program: every number the guide (docs/Marovelin.html) marks
// as a figure, <span data-q="NAME">TEXT</span>, is computed here from the program's own states,
// records and formulas and must read as TEXT when rounded to TEXT's decimals. Inside the
// figure-bearing parts (class "figures") no decimal number stands unmarked, so a figure cannot
// slip in without its check. Each render command and address the guide gives must be accepted.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/demonstration_table.h"
#include "app/parameter_setting.h"
#include "app/scene_address.h"
#include "bound/alpha_presets.h"
#include "bound/bound_expectations.h"
#include "bound/bound_normalise.h"
#include "bound/bound_panel.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "free/five_wave_parameters.h"
#include "free/free_expectations.h"
#include "free/free_wave_constants.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_parameters.h"
#include "states/eigen_basis.h"
#include "states/harmonic_states.h"
#include "states/potential_shapes.h"
#include "states/units.h"

namespace mv {
namespace {

using states::stateCount;
namespace units = states::units;
constexpr double pi = units::pi;
constexpr double h = 2.0 * pi;  // h / hbar: a period 2 pi / omega

// A guide that cannot be opened gives an empty string, not an error. Each test then fails by its
// own check: the emptiness assertion, the number of parts, or the counts of commands and
// addresses.
std::string readGuide() {
    std::ifstream in(MAROVELIN_GUIDE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Period in fs of an energy difference in eV, as the animation's phase rates give it.
double periodOf(double energy) { return h / (units::energyToAngularFrequency * energy); }

// A copy of the levels and potential of one variant, taken because states::EigenBasis is shared by
// all of them. The eigenfunctions are not copied: expectationsAt and innerWeight read them from
// the shared basis, so they must run before the next setUp.
struct Basis {
    float energy[stateCount];
    float potential[states::gridPointCount];
};
// Makes variant the current one. The grid gets its scale before variant.setUp() runs, and keeps it
// afterwards for the gridStep and gridCoordinate calls of the same block.
Basis setUp(const bound::BoundVariant& variant) {
    variant.grid->pixelsPerStep = bound::boundPixelsPerStep;
    variant.grid->pmPerPixel = variant.pmPerPixel;
    variant.setUp();
    Basis b;
    for (int n = 0; n < stateCount; ++n) b.energy[n] = states::EigenBasis.energy[n];
    for (int i = 0; i < states::gridPointCount; ++i) b.potential[i] = states::EigenBasis.potential[i];
    return b;
}

double stepPm(const states::SpatialGrid& grid) { return states::gridStep(grid); }

// Amplitudes of an Alpha preset, or only the listed states at 1.
void presetOf(void (*preset)(), float alpha, float (&a)[stateCount]) { bound::presetAmplitudes(preset, alpha, a); }
// Clears the other entries, so an array can be reused between calls. The result is not normalised:
// {0, 1} gives two amplitudes of 1 and a square sum of 2.
void onlyStates(std::initializer_list<int> list, float (&a)[stateCount]) {
    for (float& v : a) v = 0.0f;
    for (int n : list) a[n] = 1.0f;
}
// The phase rates come from whatever basis is current, so grid must belong to the variant set up
// last. t is in fs, like the result of periodOf.
bound::BoundExpectations expectationsAt(const float (&a)[stateCount], double t, const states::SpatialGrid& grid) {
    double rate[stateCount];
    bound::boundPhaseRates(states::EigenBasis, rate);
    return bound::boundExpectations(a, states::EigenBasis, rate, t, grid);
}
// The largest |<x>(t) - <x>(0)| over one period, sampled finely: how far the mean swings.
double swingOf(const float (&a)[stateCount], double period, const states::SpatialGrid& grid) {
    // The distance is measured from the value at t = 0, not from the middle of the motion. A mean
    // that moves as A cos(wt) therefore gives 2A, which is why callers halve the result to get an
    // amplitude.
    const double start = expectationsAt(a, 0.0, grid).meanX;
    double most = 0.0;
    // 401 samples including both ends; sample 200 falls exactly on half the period, where a mix of
    // two states is furthest from its start.
    for (int k = 0; k <= 400; ++k)
        most = std::max(most, std::fabs(expectationsAt(a, period * k / 400.0, grid).meanX - start));
    return most;
}
// Inner weight: the share of a state's probability on grid points first..last.
double innerWeight(int n, int first, int last) {
    // Plain sums are enough: the grid spacing would multiply both and cancels in the ratio, so the
    // eigenfunctions need not be normalised either.
    double inside = 0.0, all = 0.0;
    for (int i = 0; i < states::gridPointCount; ++i) {
        const double p =
            static_cast<double>(states::EigenBasis.eigenfunction[n][i]) * states::EigenBasis.eigenfunction[n][i];
        all += p;
        if (i >= first && i <= last) inside += p;
    }
    return inside / all;
}

// Builds the table that the data-q names are looked up in. Lengths are worked out in pm and times
// in fs, and a division by 1000 gives nm or ps. Every bound block must start with its own setUp,
// as it reads the shared basis. A name used in the guide but absent here fails the test; a name
// here that the guide does not use goes unnoticed.
std::map<std::string, double> guideQuantities() {
    std::map<std::string, double> q;
    // ---- free particles: a wave number f sqrt(E) in 1/pm, an angular frequency c (E + V) in rad/fs.
    const double f = free::waveNumberFactor, c = free::angularFrequencyFactor;
    {
        free::TwoWaveParametersRecord two;
        const double e1 = two.kineticEnergy1.load(), e2 = two.kineticEnergy2.load();
        const double k1 = f * std::sqrt(e1), k2 = f * std::sqrt(e2);
        q["two.E1"] = e1;
        q["two.E2"] = e2;
        q["two.V"] = two.potentialEnergy.load();
        q["two.lambda1"] = 2 * pi / k1 / 1000.0;
        q["two.lambda2"] = 2 * pi / k2 / 1000.0;
        // The two waves are in step again where their phases differ by 2 pi more, so the distance
        // depends on k2 - k1 alone. It is positive only while the second energy is the larger.
        q["two.beat"] = 2 * pi / (k2 - k1) / 1000.0;
        q["two.group"] = free::twoWaveExpectations(two).groupVelocity / 1000.0;
        q["two.carrier"] = free::twoWaveCarrierVelocity(two) / 1000.0;
        // The carrier turns at the mean of the two rates, c ((E1 + E2) / 2 + V), which vanishes at
        // this V. Energies of 1 and 3 eV would need V = -2 eV.
        q["two.freezeV"] = -(e1 + e2) / 2.0;
        q["two.step"] = 0.05;                  // fs per frame, fixed
        q["two.width"] = 300 * 67.0 / 1000.0;  // nm across the 301 points
        // V shifts both rates equally and drops out of their difference, so the beat does not
        // depend on it.
        q["two.beatPeriod"] = h / (c * (e2 - e1));
    }
    {
        free::FiveWaveParametersRecord five;
        for (int j = 0; j < free::fiveWaveComponents; ++j) {
            q["five.E" + std::to_string(j + 1)] = five.kineticEnergy[j].load();
            q["five.a" + std::to_string(j + 1)] = five.amplitude[j].load();
        }
        // Taken from the first two energies only; the repeat time below holds for all five as long
        // as the others keep the same spacing.
        const double spacing = five.kineticEnergy[1].load() - five.kineticEnergy[0].load();
        q["five.spacing"] = spacing;
        q["five.repeat"] = h / (c * spacing);
        q["five.step"] = five.timeStep.load();
        q["five.scale"] = five.horizontalScale.load();
        q["five.width"] = 600 * five.horizontalScale.load() / 1000.0;
        q["five.group"] = free::fiveWaveExpectations(five).groupVelocity / 1000.0;
    }
    {
        free::SixteenWaveParametersRecord sixteen;
        const double dq = free::momentumOffset[1] - free::momentumOffset[0];
        const double dk = f * dq;
        q["sixteen.dq"] = dq;
        q["sixteen.dk"] = dk * 1000.0;
        // Waves whose wave numbers are dk apart add up to a pattern that repeats every 2 pi / dk;
        // the factor 1000 turns 1/pm into 1/nm above and pm into nm here.
        q["sixteen.cell"] = 2 * pi / dk / 1000.0;
        q["sixteen.halfCell"] = pi / dk / 1000.0;
        // Kinetic energies (m dq)^2 are whole multiples of dq^2 eV at pMean 0: all phases agree again after h / dq^2.
        q["sixteen.quantum"] = dq * dq;
        q["sixteen.revival"] = h / (c * dq * dq);
        q["sixteen.halfRevival"] = h / (c * dq * dq) / 2.0;
        // lo starts above and hi at the bottom of the range expected of the amplitudes, so the
        // first component replaces both unless it is 0.
        double lo = 1e9, hi = 0.0;
        for (int j = 0; j < free::sixteenWaveComponents; ++j) {
            lo = std::min(lo, static_cast<double>(sixteen.amplitude[j].load()));
            hi = std::max(hi, static_cast<double>(sixteen.amplitude[j].load()));
        }
        q["sixteen.aMin"] = lo;
        q["sixteen.aMax"] = hi;
        q["sixteen.step"] = sixteen.timeStep.load();
        q["sixteen.scale"] = sixteen.horizontalScale.load();
        q["sixteen.width"] = 600 * sixteen.horizontalScale.load() / 1000.0;
        // Counts whole cells only: a width of 10 nm with cells of 3 nm gives 3.
        q["sixteen.copies"] = std::floor(600 * sixteen.horizontalScale.load() / 1000.0 / (2 * pi / dk / 1000.0));
        q["sixteen.group"] = free::sixteenWaveExpectations(sixteen).groupVelocity / 1000.0;
        // Must stay after the other sixteen figures, which describe the record's opening values.
        // The record is local, so the change reaches nothing else.
        sixteen.meanMomentum.store(1.0f);
        q["sixteen.groupAt1"] = free::sixteenWaveExpectations(sixteen).groupVelocity / 1000.0;
    }
    // ---- bound states
    q["mass.box"] = units::boxParticleMass / units::atomicMassUnit;
    q["mass.morse"] = units::morseParticleMass / units::atomicMassUnit;
    q["mass.thin"] = units::thinWallBoxParticleMass / units::atomicMassUnit;
    q["bound.step"] = bound::boundStartValues.timeStep;
    {
        const Basis b = setUp(bound::harmonicVariant);
        const double quantum = b.energy[1] - b.energy[0];
        q["harmonic.quantum"] = quantum;
        q["harmonic.period"] = periodOf(quantum);
        // Levels at (n + 1/2) quanta gain n + 1/2 turns in one period, so the wave function comes
        // back with its sign reversed. The density repeats after one period, the real part only
        // after two.
        q["harmonic.realPeriod"] = 2.0 * periodOf(quantum);
        q["harmonic.E0"] = b.energy[0];
        q["harmonic.E10"] = b.energy[10];
        q["harmonic.mass"] = units::harmonicParticleMass / units::atomicMassUnit;
        q["harmonic.alpha"] = bound::boundStartValues.alpha;
        double sum = 0.0;
        for (int n = 0; n < stateCount; ++n) {
            q["harmonic.a" + std::to_string(n)] = bound::boundStartValues.amplitude[n];
            sum += static_cast<double>(bound::boundStartValues.amplitude[n]) * bound::boundStartValues.amplitude[n];
        }
        q["harmonic.startSum"] = sum;
        q["harmonic.shown"] = bound::harmonicVariant.shownStateCount - 1;  // the highest state drawn
        // Level lines: from turningLeftX - w to turningRightX + w, w the turning point in pixels (truncated).
        const float k = states::springConstant;
        const double ppx = bound::harmonicVariant.pmPerPixel;
        const int centre = bound::curveLeftX + bound::harmonicVariant.originPixel;
        const int w0 = bound::turningPointHalfWidth(b.energy[0], k, bound::harmonicVariant.pmPerPixel);
        // Where the potential k x^2 / 2 equals E0: an energy of 2 with k = 4 would give x = 1.
        // This is the exact point, while w0 is the same distance in whole pixels.
        q["harmonic.turning0"] = std::sqrt(2.0 * b.energy[0] / k);
        // Left of the centre the pixel difference is negative; the sign is turned so that both
        // ends read as distances from the centre.
        q["harmonic.line0Left"] = -(bound::turningLeftX - w0 - centre) * ppx;
        q["harmonic.line0Right"] = (bound::turningRightX + w0 - centre) * ppx;
        q["harmonic.overshoot"] = (bound::turningRightX - bound::turningLeftX) / 2.0 * ppx;
        q["harmonic.range"] = -states::gridCoordinate(states::harmonicGrid, 0);
        float a[stateCount];
        onlyStates({0}, a);
        const bound::BoundExpectations ground = expectationsAt(a, 0.0, states::harmonicGrid);
        q["harmonic.groundDx"] = ground.deltaX;
        q["harmonic.groundProduct"] = ground.uncertaintyProduct;
        onlyStates({1}, a);
        q["harmonic.firstProduct"] = expectationsAt(a, 0.0, states::harmonicGrid).uncertaintyProduct;
        presetOf(bound::applyCoherentPreset, 2.0f, a);
        // The amplitudes are real, so the mean momentum is zero at t = 0 and <x> stands at an
        // extreme. Its value there is already the amplitude of the swing, with no sampling needed.
        q["harmonic.coherentSwing"] = expectationsAt(a, 0.0, states::harmonicGrid).meanX;
        q["harmonic.coherentDx"] = expectationsAt(a, 0.0, states::harmonicGrid).deltaX;
        double coherentSum = 0.0;
        for (float v : a) coherentSum += static_cast<double>(v) * v;
        q["harmonic.coherentSum"] = coherentSum;
        // Start values: <x> swings, and its width changes (not a coherent state).
        for (int n = 0; n < stateCount; ++n) a[n] = bound::boundStartValues.amplitude[n];
        // The width repeats with the period, so 201 samples over one period, both ends included,
        // find its lowest and highest values.
        double lo = 1e9, hi = 0.0;
        for (int s = 0; s <= 200; ++s) {
            const double dx = expectationsAt(a, periodOf(quantum) * s / 200.0, states::harmonicGrid).deltaX;
            lo = std::min(lo, dx);
            hi = std::max(hi, dx);
        }
        q["harmonic.startDxLow"] = lo;
        q["harmonic.startDxHigh"] = hi;
        // N on the start values: the sum the bars then store.
        int position[stateCount];
        // The positions are integers, so the amplitudes read back from them are rounded and their
        // square sum need not be exactly 1.
        bound::normalisedAmplitudePositions(bound::boundStartValues.amplitude, position);
        q["harmonic.normalisedSum"] = bound::storedAmplitudeSquareSum(position);
        q["harmonic.framesPerPeriod"] = std::round(periodOf(quantum) / bound::boundStartValues.timeStep);
    }
    {
        const Basis b = setUp(bound::morseVariant);
        q["morse.D"] = states::morseProfile.morseDepth;
        q["morse.quantum"] = states::morseProfile.vibrationQuantum;
        q["morse.E0"] = b.energy[0];
        q["morse.alpha"] = bound::morsePanelConfig.openingAlpha;
        // Around n = alpha^2 = 6.25: the classical period from the level spacing, the revival from its change.
        const double spacing = b.energy[7] - b.energy[6];
        // The second difference of the levels around n = 6. Levels of 10, 11.5 and 12.8 give 12.8
        // - 23 + 10 = -0.2, hence 0.2. The levels of a Morse well close up, which makes it
        // negative, so only its size is used.
        const double curvature = std::fabs(static_cast<double>(b.energy[7]) - 2.0 * b.energy[6] + b.energy[5]);
        q["morse.classical"] = periodOf(spacing);
        // Phases quadratic in n with second difference C realign after 2 h / C, twice the period
        // that belongs to C. The half revival is therefore that period itself.
        q["morse.revival"] = 2.0 * periodOf(curvature) / 1000.0;
        q["morse.halfRevival"] = periodOf(curvature) / 1000.0;
        q["morse.shown"] = bound::morseVariant.shownStateCount;
    }
    {
        const Basis b = setUp(bound::morse2Variant);
        const double depth = states::morse2Profile.morseDepth, quantum = states::morse2Profile.vibrationQuantum;
        q["morse2.D"] = depth;
        q["morse2.quantum"] = quantum;
        q["morse2.alpha"] = bound::morse2PanelConfig.openingAlpha;
        // Bound levels of the analytic well: n + 1/2 < 2 D / hbar omega.
        q["morse2.analyticBound"] = std::floor(2.0 * depth / quantum - 0.5) + 1.0;
        // Counts up from the ground state and stops at the first level not below the depth, which
        // relies on the energies being in ascending order. The index is tested first, so a basis
        // with every level bound ends at stateCount.
        int gridBound = 0;
        while (gridBound < stateCount && b.energy[gridBound] < depth) ++gridBound;
        q["morse2.gridBound"] = gridBound;
        q["morse2.E9"] = b.energy[9];
        q["morse2.E8"] = b.energy[8];
        q["morse2.edgeV"] = b.potential[states::gridPointCount - 1];
        q["morse2.edgeX"] = states::gridCoordinate(states::morse2Grid, states::gridPointCount - 1);
        q["morse2.shown"] = bound::morse2Variant.shownStateCount;
    }
    {
        const Basis b = setUp(bound::boxVariant);
        const auto& p = states::boxProfile;
        q["box.height"] = p.height;
        // Both walls include their end points, so the points strictly between them are counted: a
        // left wall ending at 50 and a right wall starting at 250 leave 199.
        q["box.width"] = (p.range[1].first - p.range[0].last - 1) * stepPm(states::boxGrid);
        q["box.step"] = stepPm(states::boxGrid);
        q["box.alpha"] = bound::boxPanelConfig.openingAlpha;
        // Between infinitely high walls these ratios would be 4, 9, 16 and 25; the finite walls
        // here make them differ.
        for (int n = 1; n < 5; ++n) q["box.ratio" + std::to_string(n)] = b.energy[n] / b.energy[0];
        q["box.E0"] = b.energy[0];
        q["box.E4"] = b.energy[4];
        q["box.slosh"] = periodOf(b.energy[1] - b.energy[0]);
        q["box.centre"] = states::gridCoordinate(states::boxGrid, 150);
        float a[stateCount];
        onlyStates({0, 1}, a);
        // swingOf gives the way from one extreme to the other; half of it is the swing about the
        // centre.
        q["box.sloshSwing"] = swingOf(a, periodOf(b.energy[1] - b.energy[0]), states::boxGrid) / 2.0;
        int position[stateCount];
        bound::normalisedAmplitudePositions(a, position);
        // Two equal amplitudes can land on different integer positions after normalising. Taking
        // the smaller and the larger keeps the two figures independent of which state got which.
        q["box.normalisedPair"] =
            std::min(bound::amplitudeFromPosition(position[0]), bound::amplitudeFromPosition(position[1]));
        q["box.normalisedPairOther"] =
            std::max(bound::amplitudeFromPosition(position[0]), bound::amplitudeFromPosition(position[1]));
        // The step of 0.2 fs per frame is written out here, so this figure does not follow
        // boundStartValues.timeStep as harmonic.framesPerPeriod does.
        q["box.sloshFrames"] = std::round(periodOf(b.energy[1] - b.energy[0]) / 0.2);
    }
    {
        const Basis b = setUp(bound::doubleBoxVariant);
        const auto& p = states::doubleBoxProfile;
        const double step = stepPm(states::doubleBoxGrid);
        q["double.height"] = p.height;
        q["double.well"] = (p.range[1].first - p.range[0].last - 1) * step;
        // The barrier is range[1] itself and counts both its end points, hence + 1, whereas the
        // well between two ranges leaves them out, hence - 1.
        q["double.barrier"] = (p.range[1].last - p.range[1].first + 1) * step;
        q["double.alpha"] = bound::doubleBoxPanelConfig.openingAlpha;
        // The two lowest levels form a close pair, and so do the next two. The smaller the
        // splitting, the longer the period; the splittings below are in meV.
        q["double.tunnel01"] = periodOf(b.energy[1] - b.energy[0]);
        q["double.tunnel23"] = periodOf(b.energy[3] - b.energy[2]);
        q["double.split01"] = (b.energy[1] - b.energy[0]) * 1000.0;
        q["double.split23"] = (b.energy[3] - b.energy[2]) * 1000.0;
        float a[stateCount];
        // Equal parts of the lowest pair put the particle mostly in one well, and half a
        // tunnelling period later in the other.
        onlyStates({0, 1}, a);
        q["double.tunnelSwing"] = swingOf(a, periodOf(b.energy[1] - b.energy[0]), states::doubleBoxGrid) / 2.0;
    }
    {
        const Basis b = setUp(bound::thinWallBoxVariant);
        const auto& p = states::thinWallBoxProfile;
        const double step = stepPm(states::thinWallBoxGrid);
        q["thin.height"] = p.height;
        q["thin.wall"] = (p.range[0].last - p.range[0].first + 1) * step;
        q["thin.inner"] = (p.range[1].first - p.range[0].last - 1) * step;
        q["thin.alpha"] = bound::thinWallBoxPanelConfig.openingAlpha;
        q["thin.E16"] = b.energy[16];
        // Each comparison adds 0 or 1, so unlike the Morse count this one does not depend on the
        // order of the levels.
        int below = 0;
        for (int n = 0; n < stateCount; ++n) below += b.energy[n] < p.height;
        q["thin.below"] = below;
        // The inner resonance: the even states share the weight inside the thin walls (the odd ones
        // hardly enter) along a Lorentzian A / ((E - Er)^2 + (G/2)^2). Through the largest share
        // and its two even neighbours 1 / share is a parabola in E, which gives Er and G.
        const int first = p.range[0].last + 1, last = p.range[1].first - 1;
        // Only even states compete for the peak. The fit then reads the states two below and two
        // above it, so the peak must not be the first or the last even state.
        int peak = 0;
        double top = 0.0;
        for (int n = 0; n < stateCount; n += 2) {
            const double w = innerWeight(n, first, last);
            if (w > top) {
                top = w;
                peak = n;
            }
        }
        double e[3], y[3];
        for (int k = 0; k < 3; ++k) {
            // For a peak at state 16 this takes 14, 16 and 18, in ascending energy.
            const int n = peak - 2 + 2 * k;
            e[k] = b.energy[n];
            y[k] = 1.0 / innerWeight(n, first, last);
        }
        // The parabola qa E^2 + qb E + qc through three points, by divided differences. Points (0,
        // 10), (1, 8) and (3, 16) give slopes -2 and 4, then qa = 2, qb = -4 and qc = 10.
        const double s01 = (y[1] - y[0]) / (e[1] - e[0]), s12 = (y[2] - y[1]) / (e[2] - e[1]);
        const double qa = (s12 - s01) / (e[2] - e[0]);
        const double qb = s01 - qa * (e[0] + e[1]);
        const double qc = y[1] - qa * e[1] * e[1] - qb * e[1];
        // The lowest point of 1 / share is the top of the resonance; for the parabola 2, -4, 10 it
        // lies at E = 1.
        const double resonance = -qb / (2.0 * qa);
        // 1 / share is ((E - Er)^2 + (G/2)^2) / A, so qc / qa is Er^2 + (G/2)^2. With the same
        // numbers, 2 sqrt(5 - 1) gives a width of 4.
        const double width = 2.0 * std::sqrt(qc / qa - resonance * resonance);
        q["thin.resonance"] = resonance;
        q["thin.peakState"] = peak;
        q["thin.peakEnergy"] = b.energy[peak];
        q["thin.peakShare"] = top * 100.0;
        // y holds reciprocal shares, so 100 / y is the share in percent again.
        q["thin.lowShare"] = 100.0 / y[0];
        q["thin.highShare"] = 100.0 / y[2];
        q["thin.width"] = width * 1000.0;
        // The lifetime is hbar / G, without the 2 pi that periodOf has, because it is a decay time
        // and not a full turn of phase.
        q["thin.lifetime"] = 1.0 / (units::energyToAngularFrequency * width);
        q["thin.levelsShown"] = bound::thinWallBoxVariant.shownStateCount;
    }
    return q;
}

// TEXT's own rounding: as many decimals as it shows; a sign and thousands are read as written.
std::string rounded(double value, const std::string& text) {
    // The decimals are the characters after the dot: "12.50" asks for two and "12" for none. The
    // text must already have been through plainNumber, or other characters would be counted too.
    const std::size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string s = buffer;
    // A tiny negative value prints as "-0.00" where the guide shows "0.00". The sign is dropped
    // only if every digit is zero, so "-0.05" keeps it.
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        bool zero = true;
        for (char ch : s.substr(1)) zero = zero && (ch == '0' || ch == '.');
        if (zero) s = s.substr(1);
    }
    return s;
}

// The text of a figure as a number: the minus sign may be written &minus;, digits may be grouped by a space.
std::string plainNumber(std::string text) {
    const std::string minus = "&minus;";
    // Only a leading &minus; is turned into a sign: "&minus;1 234.5" becomes "-1234.5". Of the
    // spaces only the plain character is removed; an entity would stay and make the comparison
    // fail.
    if (text.rfind(minus, 0) == 0) {
        text.erase(0, minus.size());
        text.insert(text.begin(), '-');
    }
    std::string out;
    for (char ch : text)
        if (ch != ' ') out += ch;
    return out;
}

// The guide is scanned by hand, not with std::regex: its matcher recurses once per character
// and runs out of stack on a chapter's length (under AddressSanitizer at once).

// Every <span data-q="NAME">TEXT</span>, in order.
std::vector<std::pair<std::string, std::string>> figuresOf(const std::string& guide) {
    std::vector<std::pair<std::string, std::string>> figures;
    const std::string open = "<span data-q=\"";
    for (std::size_t at = guide.find(open); at != std::string::npos; at = guide.find(open, at + 1)) {
        const std::size_t nameEnd = guide.find("\">", at + open.size());
        // A figure ends at the first closing tag, so it cannot contain a span of its own. If
        // nameEnd was not found, this search finds nothing either, and the check below covers
        // both.
        const std::size_t textEnd = guide.find("</span>", nameEnd);
        if (nameEnd == std::string::npos || textEnd == std::string::npos) break;
        figures.emplace_back(guide.substr(at + open.size(), nameEnd - at - open.size()),
                             guide.substr(nameEnd + 2, textEnd - nameEnd - 2));
    }
    return figures;
}

// The text with every piece from open to close (inclusive) replaced by '#'.
std::string without(const std::string& text, const std::string& open, const std::string& close) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, from)) {
        const std::size_t end = text.find(close, at + open.size());
        if (end == std::string::npos) break;
        // The '#' keeps the text on either side apart. Without it a digit before a removed piece
        // and ".5" after it would join into a decimal that the guide does not contain.
        out += text.substr(from, at - from) + "#";
        from = end + close.size();
    }
    return out + text.substr(from);
}

// The bodies between open and close.
std::vector<std::string> partsOf(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> parts;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        // A body ends at the first close after its opening, so a section nested inside a figures
        // section would cut the outer one short.
        const std::size_t end = text.find(close, at);
        if (end == std::string::npos) break;
        parts.push_back(text.substr(at + open.size(), end - at - open.size()));
    }
    return parts;
}

// From at up to the first character of stops.
std::string until(const std::string& text, std::size_t at, const char* stops) {
    const std::size_t end = text.find_first_of(stops, at);
    return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so each piece is replaced once: "&amp;amp;"
    // becomes "&amp;" and not "&".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(Guide, EveryMarkedFigureIsWhatTheProgramComputes) {
    const std::string guide = readGuide();
    ASSERT_FALSE(guide.empty()) << MAROVELIN_GUIDE;
    const std::map<std::string, double> q = guideQuantities();
    // Setting this environment variable prints every computed value, which helps when the guide's
    // figures have to be brought up to date.
    if (std::getenv("MAROVELIN_GUIDE_VALUES")) {
        for (const auto& [name, value] : q) std::printf("%-26s %.6g\n", name.c_str(), value);
    }
    int checked = 0;
    for (const auto& [name, written] : figuresOf(guide)) {
        const std::string text = plainNumber(written);
        const auto found = q.find(name);
        if (found == q.end()) {
            ADD_FAILURE() << "the guide names a figure the program does not compute: " << name;
            continue;
        }
        // Compared as text, so the guide must show the correctly rounded digits and not merely a
        // close value.
        EXPECT_EQ(text, rounded(found->second, text)) << name << " = " << found->second;
        ++checked;
    }
    // Keeps the test from passing when the markup changes and the scan finds few figures or none.
    EXPECT_GT(checked, 100);
}

// The figure-bearing parts hold no decimal number outside a marked figure, a command or a link.
TEST(Guide, NoUnmarkedDecimalInTheFigures) {
    std::string guide = readGuide();
    // Marked figures go first, then the places where a decimal may stand unmarked. The parts are
    // cut out only afterwards, so nothing removed here can be reported.
    guide = without(guide, "<span data-q=\"", "</span>");
    guide = without(guide, "<code>", "</code>");
    guide = without(guide, "<pre>", "</pre>");
    guide = without(guide, " href=\"", "\"");
    std::vector<std::string> parts = partsOf(guide, "<section class=\"figures\">", "</section>");
    // A figures table inside a figures section is in the list twice; it is then checked twice and
    // counts twice towards the minimum below.
    for (const std::string& table : partsOf(guide, "<table class=\"figures\">", "</table>")) parts.push_back(table);
    for (const std::string& body : parts) {
        // Runs from the second character to the last but one, so both neighbours of a dot exist; a
        // body shorter than three characters is skipped. Whole numbers are not looked for.
        for (std::size_t k = 1; k + 1 < body.size(); ++k) {
            if (body[k] == '.' && std::isdigit(static_cast<unsigned char>(body[k - 1])) &&
                std::isdigit(static_cast<unsigned char>(body[k + 1]))) {
                ADD_FAILURE() << "unmarked figure near: " << body.substr(k > 60 ? k - 60 : 0, 120);
                // One report for each part is enough; the next decimal shows up once this one is
                // marked.
                break;
            }
        }
    }
    EXPECT_GE(parts.size(), 4u);
}

// Every render command and every address the guide gives opens its scene.
TEST(Guide, ItsCommandsAndAddressesAreAccepted) {
    const std::string guide = readGuide();
    int commands = 0, addresses = 0;
    const std::string render = "marovelin-render ";
    for (std::size_t at = guide.find(render); at != std::string::npos; at = guide.find(render, at + 1)) {
        // The command ends at the next tag or line break, so several commands in one block are
        // read separately.
        std::istringstream words(until(guide, at + render.size(), "<\n"));
        std::string name;
        words >> name;
        const run::Demonstration* demo = app::findDemonstrationByName(name.c_str());
        if (!demo) continue;  // "marovelin-render DEMO" in prose
        ++commands;
        std::vector<std::pair<std::string, std::string>> settings;
        for (std::string word; words >> word;) {
            // Words other than --set are passed over; after --set the next word is taken as the
            // setting.
            if (word != "--set" || !(words >> word)) continue;
            // The guide quotes settings for the shell, which would remove the quotes: 'x=1'
            // becomes x=1. Words are split at blanks first, so a quoted setting must not contain
            // any.
            if (word.size() > 1 && word.front() == '\'') word = word.substr(1, word.size() - 2);
            const std::size_t eq = word.find('=');
            ASSERT_NE(eq, std::string::npos) << word;
            // Split at the first '=', so a value may itself contain one.
            settings.emplace_back(word.substr(0, eq), word.substr(eq + 1));
        }
        EXPECT_EQ(app::checkSettings(*demo, settings), "") << name;
    }
    const std::string page = "marovelin.html#";
    for (std::size_t at = guide.find(page); at != std::string::npos; at = guide.find(page, at + 1)) {
        // The address ends at the quote, blank or tag that follows it. In HTML its & is written
        // &amp;, which has to be undone as a browser would before the scene is parsed.
        const std::string fragment = replaced(until(guide, at + page.size(), "\" <"), "&amp;", "&");
        if (fragment.find("&hellip;") != std::string::npos) continue;  // the pattern, not a scene
        ++addresses;
        const app::SceneAddress scene = app::parseSceneAddress(fragment);
        EXPECT_EQ(scene.error, "") << fragment;
        EXPECT_NE(scene.demo, nullptr) << fragment;
    }
    // Lower limits, so that a changed spelling of the commands or links cannot leave the loops
    // with nothing to check.
    EXPECT_GE(commands, 12);
    EXPECT_GE(addresses, 12);
}

}  // namespace
}  // namespace mv
