// The three free-particle Demonstrations as the menu and the render tool see them, with the
// parameter fields a --set may assign through the panel's bars.
#include "free/free_demonstrations.h"

#include <iterator>
#include <span>

#include "free/five_wave_animation.h"
#include "free/five_wave_panel.h"
#include "free/five_wave_parameters.h"
#include "free/free_bar_scales.h"
#include "free/sixteen_wave_animation.h"
#include "free/sixteen_wave_panel.h"
#include "free/sixteen_wave_parameters.h"
#include "free/two_wave_animation.h"
#include "free/two_wave_panel.h"
#include "free/two_wave_parameters.h"
#include "resources/demonstration_catalog.h"

namespace mv::free {

namespace {
float load(const std::atomic<float>& value) { return value.load(std::memory_order_relaxed); }
// The smallest value sits at the low end of a rising bar but at the high end of a falling one. For
// the potential bar (direction -1) position 201 gives -2.0 and position 1 gives 8.0, so using
// minimum for both directions would swap the limits.
float minimumOf(const panel::BarScale& s) { return panel::barValue(s, s.direction > 0 ? s.minimum : s.maximum); }
float maximumOf(const panel::BarScale& s) { return panel::barValue(s, s.direction > 0 ? s.maximum : s.minimum); }

// The field table takes a plain function of one float, so each scale needs its own named function.
// Kinetic energy 1.81 lies at position 73.4 and goes to 73, which is 1.8 eV.
int nearestKineticEnergy(float v) { return panel::nearestBarPosition(kineticEnergyBarScale, v); }
int nearestPotentialEnergy(float v) { return panel::nearestBarPosition(potentialEnergyBarScale, v); }
int nearestFiveWaveAmplitude(float v) { return panel::nearestBarPosition(fiveWaveAmplitudeBarScale, v); }
// The offset of -1 puts amplitude 0 in the middle of the bar, at position 101.
int nearestSixteenWaveAmplitude(float v) { return panel::nearestBarPosition(sixteenWaveAmplitudeBarScale, v); }
// A falling bar: 0.5 lies 2.5 above the bottom value, 125 positions up from 201, so at 76.
int nearestMeanMomentum(float v) { return panel::nearestBarPosition(meanMomentumBarScale, v); }
int nearestTimeStep(float v) { return panel::nearestBarPosition(timeStepBarScale, v); }
int nearestHorizontalScale(float v) { return panel::nearestBarPosition(horizontalScaleBarScale, v); }

// Takes the limits from the scale rather than from the caller, so a field's range follows the bar
// it is assigned through. barId, kind and scale must describe the same control, which the types
// don't check.
run::ParameterField field(const char* name, int barId, platform::MessageKind kind, const panel::BarScale& scale,
                          int (*positionForValue)(float), float (*currentValue)()) {
    return run::ParameterField{name, barId, kind, minimumOf(scale), maximumOf(scale), positionForValue, currentValue};
}

// ---- two waves
const run::ParameterField twoWaveFields[] = {
    field("kineticEnergy1", twoWaveKinetic1Bar, platform::MessageKind::hScroll, kineticEnergyBarScale,
          nearestKineticEnergy, [] { return load(TwoWaveParameters.kineticEnergy1); }),
    field("kineticEnergy2", twoWaveKinetic2Bar, platform::MessageKind::hScroll, kineticEnergyBarScale,
          nearestKineticEnergy, [] { return load(TwoWaveParameters.kineticEnergy2); }),
    field("potentialEnergy", twoWavePotentialBar, platform::MessageKind::vScroll, potentialEnergyBarScale,
          nearestPotentialEnergy, [] { return load(TwoWaveParameters.potentialEnergy); }),
};

// ---- five waves
template <int j>
float fiveKinetic() {
    // The index is a template argument because a plain function pointer without parameters cannot
    // carry it as data; each j yields its own function.
    return load(FiveWaveParameters.kineticEnergy[j]);
}
template <int j>
float fiveAmplitude() {
    return load(FiveWaveParameters.amplitude[j]);
}
// One j picks both the bar and the getter, so the two cannot drift apart. The name is passed
// separately and counts from 1, so j = 0 goes with kineticEnergy[1].
template <int j>
run::ParameterField fiveKineticField(const char* name) {
    return field(name, fiveWaveKineticBar[j], platform::MessageKind::hScroll, kineticEnergyBarScale,
                 nearestKineticEnergy, fiveKinetic<j>);
}
template <int j>
run::ParameterField fiveAmplitudeField(const char* name) {
    return field(name, fiveWaveAmplitudeBar[j], platform::MessageKind::hScroll, fiveWaveAmplitudeBarScale,
                 nearestFiveWaveAmplitude, fiveAmplitude<j>);
}

// The order matters: differingFields matches entry k with fiveWaveStartValues[k], so a field added
// or moved here has to be added or moved there too.
const run::ParameterField fiveWaveFields[] = {
    fiveKineticField<0>("kineticEnergy[1]"),
    fiveKineticField<1>("kineticEnergy[2]"),
    fiveKineticField<2>("kineticEnergy[3]"),
    fiveKineticField<3>("kineticEnergy[4]"),
    fiveKineticField<4>("kineticEnergy[5]"),
    fiveAmplitudeField<0>("amplitude[1]"),
    fiveAmplitudeField<1>("amplitude[2]"),
    fiveAmplitudeField<2>("amplitude[3]"),
    fiveAmplitudeField<3>("amplitude[4]"),
    fiveAmplitudeField<4>("amplitude[5]"),
    field("potentialEnergy", fiveWavePotentialBar, platform::MessageKind::vScroll, potentialEnergyBarScale,
          nearestPotentialEnergy, [] { return load(FiveWaveParameters.potentialEnergy); }),
    field("timeStep", fiveWaveTimeStepBar, platform::MessageKind::hScroll, timeStepBarScale, nearestTimeStep,
          [] { return load(FiveWaveParameters.timeStep); }),
    field("horizontalScale", fiveWaveScaleBar, platform::MessageKind::hScroll, horizontalScaleBarScale,
          nearestHorizontalScale, [] { return load(FiveWaveParameters.horizontalScale); }),
};

// ---- sixteen waves
template <int j>
float sixteenAmplitude() {
    return load(SixteenWaveParameters.amplitude[j]);
}
template <int j>
run::ParameterField sixteenAmplitudeField(const char* name) {
    return field(name, sixteenWaveAmplitudeBar[j], platform::MessageKind::hScroll, sixteenWaveAmplitudeBarScale,
                 nearestSixteenWaveAmplitude, sixteenAmplitude<j>);
}

// Indices 0 to 16 make seventeen amplitudes, followed by the mean momentum, the time step and the
// horizontal scale: twenty entries, in the order of sixteenWaveStartValues.
const run::ParameterField sixteenWaveFields[] = {
    sixteenAmplitudeField<0>("amplitude[1]"),
    sixteenAmplitudeField<1>("amplitude[2]"),
    sixteenAmplitudeField<2>("amplitude[3]"),
    sixteenAmplitudeField<3>("amplitude[4]"),
    sixteenAmplitudeField<4>("amplitude[5]"),
    sixteenAmplitudeField<5>("amplitude[6]"),
    sixteenAmplitudeField<6>("amplitude[7]"),
    sixteenAmplitudeField<7>("amplitude[8]"),
    sixteenAmplitudeField<8>("amplitude[9]"),
    sixteenAmplitudeField<9>("amplitude[10]"),
    sixteenAmplitudeField<10>("amplitude[11]"),
    sixteenAmplitudeField<11>("amplitude[12]"),
    sixteenAmplitudeField<12>("amplitude[13]"),
    sixteenAmplitudeField<13>("amplitude[14]"),
    sixteenAmplitudeField<14>("amplitude[15]"),
    sixteenAmplitudeField<15>("amplitude[16]"),
    sixteenAmplitudeField<16>("amplitude[17]"),
    field("meanMomentum", sixteenWaveMomentumBar, platform::MessageKind::vScroll, meanMomentumBarScale,
          nearestMeanMomentum, [] { return load(SixteenWaveParameters.meanMomentum); }),
    field("timeStep", sixteenWaveTimeStepBar, platform::MessageKind::hScroll, timeStepBarScale, nearestTimeStep,
          [] { return load(SixteenWaveParameters.timeStep); }),
    field("horizontalScale", sixteenWaveScaleBar, platform::MessageKind::hScroll, horizontalScaleBarScale,
          nearestHorizontalScale, [] { return load(SixteenWaveParameters.horizontalScale); }),
};

// The free panels open with the values as they find them, and no bar moves another: a scene is
// every field whose value differs from the one the program starts with. The start values are
// read from fresh records, field by field in the order of the field tables.
int differingFields(std::span<const run::ParameterField> fields, const float* startValues,
                    run::SceneSetting (&out)[run::sceneSettingLimit]) {
    int written = 0;
    // Stops at sceneSettingLimit, the size of out, so with more differences than that the later
    // fields are left out.
    for (std::size_t k = 0; k < fields.size() && written < run::sceneSettingLimit; ++k) {
        const float value = fields[k].currentValue();
        // An untouched value still has the bits it started with, so exact float comparison finds
        // no difference; a move of one bar step, such as 0.20 to 0.21 fs, does show.
        if (value != startValues[k]) out[written++] = run::SceneSetting{fields[k].name, value};
    }
    // Entries of out from this index on are left as they were, so the caller may use only those
    // before it; 0 means the scene is the start scene.
    return written;
}

// A record of its own, filled by the member defaults, so the start values are known even after the
// panel has changed TwoWaveParameters, and an edited default carries over by itself.
const TwoWaveParametersRecord twoWaveStart;
// Filled at program start. Variables in one file are initialised from top to bottom, so the record
// has to stand above this array.
const float twoWaveStartValues[] = {load(twoWaveStart.kineticEnergy1), load(twoWaveStart.kineticEnergy2),
                                    load(twoWaveStart.potentialEnergy)};
const FiveWaveParametersRecord fiveWaveStart;
const float fiveWaveStartValues[] = {
    load(fiveWaveStart.kineticEnergy[0]), load(fiveWaveStart.kineticEnergy[1]), load(fiveWaveStart.kineticEnergy[2]),
    load(fiveWaveStart.kineticEnergy[3]), load(fiveWaveStart.kineticEnergy[4]), load(fiveWaveStart.amplitude[0]),
    load(fiveWaveStart.amplitude[1]),     load(fiveWaveStart.amplitude[2]),     load(fiveWaveStart.amplitude[3]),
    load(fiveWaveStart.amplitude[4]),     load(fiveWaveStart.potentialEnergy),  load(fiveWaveStart.timeStep),
    load(fiveWaveStart.horizontalScale)};
const SixteenWaveParametersRecord sixteenWaveStart;
const float sixteenWaveStartValues[] = {
    load(sixteenWaveStart.amplitude[0]),  load(sixteenWaveStart.amplitude[1]),   load(sixteenWaveStart.amplitude[2]),
    load(sixteenWaveStart.amplitude[3]),  load(sixteenWaveStart.amplitude[4]),   load(sixteenWaveStart.amplitude[5]),
    load(sixteenWaveStart.amplitude[6]),  load(sixteenWaveStart.amplitude[7]),   load(sixteenWaveStart.amplitude[8]),
    load(sixteenWaveStart.amplitude[9]),  load(sixteenWaveStart.amplitude[10]),  load(sixteenWaveStart.amplitude[11]),
    load(sixteenWaveStart.amplitude[12]), load(sixteenWaveStart.amplitude[13]),  load(sixteenWaveStart.amplitude[14]),
    load(sixteenWaveStart.amplitude[15]), load(sixteenWaveStart.amplitude[16]),  load(sixteenWaveStart.meanMomentum),
    load(sixteenWaveStart.timeStep),      load(sixteenWaveStart.horizontalScale)};
// Catches a missing or extra entry, but not two swapped ones: these still compile and compare a
// field with another field's start value.
static_assert(std::size(twoWaveStartValues) == std::size(twoWaveFields));
static_assert(std::size(fiveWaveStartValues) == std::size(fiveWaveFields));
static_assert(std::size(sixteenWaveStartValues) == std::size(sixteenWaveFields));

// The scene callback gets just the output array, so each demonstration has its own function to
// supply its tables.
int twoWaveScene(run::SceneSetting (&out)[run::sceneSettingLimit]) {
    return differingFields(twoWaveFields, twoWaveStartValues, out);
}
int fiveWaveScene(run::SceneSetting (&out)[run::sceneSettingLimit]) {
    return differingFields(fiveWaveFields, fiveWaveStartValues, out);
}
int sixteenWaveScene(run::SceneSetting (&out)[run::sceneSettingLimit]) {
    return differingFields(sixteenWaveFields, sixteenWaveStartValues, out);
}

// Stands below the tables, so they are already filled when makeDemonstration gets them. The scene
// functions share one signature, so the compiler would accept a wrong pairing.
const run::Demonstration twoWaves =
    run::makeDemonstration(resources::twoWavesInfo, twoWaveThread, twoWavePanel, twoWaveFields, twoWaveScene);
const run::Demonstration fiveWaves =
    run::makeDemonstration(resources::fiveWavesInfo, fiveWaveThread, fiveWavePanel, fiveWaveFields, fiveWaveScene);
const run::Demonstration sixteenWaves = run::makeDemonstration(resources::sixteenWavesInfo, sixteenWaveThread,
                                                               sixteenWavePanel, sixteenWaveFields, sixteenWaveScene);
}  // namespace

// The closing nullptr marks the end, as the header declares the array without a size; a new
// demonstration goes before it.
const run::Demonstration* const freeDemonstrationList[] = {&twoWaves, &fiveWaves, &sixteenWaves, nullptr};

}  // namespace mv::free
