// The three free-particle panels on a recording dialog: where init puts the thumbs and what the
// labels say, how each scroll code moves a bar and what value it stores.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run/recording_dialog.h"
#include "run/run_flags.h"
#include "free/five_wave_panel.h"
#include "free/sixteen_wave_panel.h"
#include "free/two_wave_panel.h"
#include "free_records.h"

namespace mv {
namespace {

class FreePanel : public ::testing::Test {
protected:
    void SetUp() override { test::restoreFreeStartValues(); }
    void TearDown() override {
        test::restoreFreeStartValues();
        setFlag(RunFlags.stopRequested, false);
    }
};

struct StartThumb {
    int barId;
    int position;
    int minimum, maximum;
    int labelId;        // 0: the bar has no label
    const char* label;
};

void expectStartThumbs(DialogProcedure panel, const std::vector<StartThumb>& expected) {
    RecordingDialog dialog(panel);
    EXPECT_TRUE(dialog.init());
    for (const StartThumb& e : expected) {
        SCOPED_TRACE("bar " + std::to_string(e.barId));
        EXPECT_EQ(dialog.scrollPos(e.barId), e.position);
        EXPECT_EQ(dialog.rangeMin(e.barId), e.minimum);
        EXPECT_EQ(dialog.rangeMax(e.barId), e.maximum);
        if (e.labelId != 0) {
            EXPECT_EQ(dialog.text(e.labelId), e.label);
        }
    }
}

TEST_F(FreePanel, TwoWaveThumbsAtProgramStart) {
    // 1.8 is stored just below 1.8, so its thumb lands on 72 while the label rounds to 1.80.
    expectStartThumbs(twoWavePanel, {
                                        {twoWavePotentialBar, 161, 1, 201, twoWavePotentialLabel, "0.00"},
                                        {twoWaveKinetic1Bar, 41, 1, 201, twoWaveKinetic1Label, "1.00"},
                                        {twoWaveKinetic2Bar, 72, 1, 201, twoWaveKinetic2Label, "1.80"},
                                    });
}

TEST_F(FreePanel, FiveWaveThumbsAtProgramStart) {
    const int kinetic[] = {41, 49, 56, 65, 72};
    const char* kineticText[] = {"1.00", "1.20", "1.40", "1.60", "1.80"};
    const int amplitude[] = {35, 101, 138, 101, 35};
    const char* amplitudeText[] = {"0.35", "1.00", "1.38", "1.00", "0.35"};
    std::vector<StartThumb> expected = {
        {fiveWavePotentialBar, 161, 1, 201, fiveWavePotentialLabel, "0.00"},
        {fiveWaveTimeStepBar, 20, 1, 100, fiveWaveTimeStepLabel, "0.20"},
        {fiveWaveScaleBar, 80, 10, 200, 0, nullptr},
    };
    for (int j = 0; j < fiveWaveComponents; ++j) {
        expected.push_back({fiveWaveKineticBar[j], kinetic[j], 1, 201, fiveWaveKineticLabel[j], kineticText[j]});
        expected.push_back(
            {fiveWaveAmplitudeBar[j], amplitude[j], 1, 201, fiveWaveAmplitudeLabel[j], amplitudeText[j]});
    }
    expectStartThumbs(fiveWavePanel, expected);
}

TEST_F(FreePanel, SixteenWaveThumbsAtProgramStart) {
    const int amplitude[] = {106, 111, 116, 131, 145, 151, 156, 161, 181, 170, 161, 151, 145, 131, 116, 111, 106};
    const char* amplitudeText[] = {"0.05", "0.10", "0.15", "0.30", "0.45", "0.50", "0.55", "0.60", "0.80",
                                   "0.70", "0.60", "0.50", "0.45", "0.30", "0.15", "0.10", "0.05"};
    std::vector<StartThumb> expected = {
        {sixteenWaveTimeStepBar, 20, 1, 100, sixteenWaveTimeStepLabel, "0.200"},
        {sixteenWaveMomentumBar, 101, 1, 201, sixteenWaveMomentumLabel, "0.00"},
        {sixteenWaveScaleBar, 80, 10, 200, 0, nullptr},
    };
    for (int j = 0; j < sixteenWaveComponents; ++j) {
        expected.push_back(
            {sixteenWaveAmplitudeBar[j], amplitude[j], 1, 201, sixteenWaveAmplitudeLabel[j], amplitudeText[j]});
    }
    expectStartThumbs(sixteenWavePanel, expected);
}

TEST_F(FreePanel, InitShowsValuesLeftByThePreviousRun) {
    FiveWaveParameters.potentialEnergy.store(-2.0f);
    FiveWaveParameters.amplitude[4].store(0.0f);
    SixteenWaveParameters.amplitude[0].store(-0.5f);
    RecordingDialog five(fiveWavePanel);
    five.init();
    EXPECT_EQ(five.scrollPos(fiveWavePotentialBar), 201);
    EXPECT_EQ(five.text(fiveWavePotentialLabel), "-2.00");
    EXPECT_EQ(five.scrollPos(fiveWaveAmplitudeBar[4]), 1);
    RecordingDialog sixteen(sixteenWavePanel);
    sixteen.init();
    EXPECT_EQ(sixteen.scrollPos(sixteenWaveAmplitudeBar[0]), 51);
    EXPECT_EQ(sixteen.text(sixteenWaveAmplitudeLabel[0]), "-0.50");
}

// One scroll message and what it leaves behind.
struct ScrollCase {
    const char* name;
    DialogProcedure panel;
    int barId;
    bool vertical;
    int startPosition;   // the thumb is dragged here first; 0: left where init put it
    int code;
    int position;        // carried by the thumb codes
    int expectedPosition;
    std::atomic<float>* value;
    float expectedValue;
    int labelId;
    const char* expectedLabel;  // nullptr: the bar has no label
};

void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

class FreePanelScroll : public FreePanel, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(FreePanelScroll, MovesBarStoresValueAndShowsIt) {
    const ScrollCase& c = GetParam();
    RecordingDialog dialog(c.panel);
    dialog.init();
    if (c.startPosition != 0) dialog.scroll(c.barId, c.vertical, scrollThumbPosition, c.startPosition);
    EXPECT_TRUE(dialog.scroll(c.barId, c.vertical, c.code, c.position));
    EXPECT_EQ(dialog.scrollPos(c.barId), c.expectedPosition);
    EXPECT_FLOAT_EQ(c.value->load(), c.expectedValue);
    if (c.expectedLabel) {
        EXPECT_EQ(dialog.text(c.labelId), c.expectedLabel);
    }
}

// clang-format off
const ScrollCase scrollCases[] = {
    // Two waves: kinetic energies (p - 1) / 40, potential (201 - p) / 20 - 2 with +8 at the top.
    {"TwoKineticRightEnd", twoWavePanel, twoWaveKinetic1Bar, false, 0, scrollThumbTrack, 201, 201,
     &TwoWaveParameters.kineticEnergy1, 5.0f, twoWaveKinetic1Label, "5.00"},
    {"TwoKineticLeftEnd", twoWavePanel, twoWaveKinetic1Bar, false, 0, scrollThumbPosition, 1, 1,
     &TwoWaveParameters.kineticEnergy1, 0.0f, twoWaveKinetic1Label, "0.00"},
    {"TwoKineticStepsOf0025", twoWavePanel, twoWaveKinetic2Bar, false, 0, scrollThumbTrack, 2, 2,
     &TwoWaveParameters.kineticEnergy2, 0.025f, twoWaveKinetic2Label, "0.03"},
    {"TwoKineticLineRight", twoWavePanel, twoWaveKinetic2Bar, false, 0, scrollLineRight, 0, 73,
     &TwoWaveParameters.kineticEnergy2, 1.8f, twoWaveKinetic2Label, "1.80"},
    {"TwoKineticLineLeft", twoWavePanel, twoWaveKinetic2Bar, false, 0, scrollLineLeft, 0, 71,
     &TwoWaveParameters.kineticEnergy2, 1.75f, twoWaveKinetic2Label, "1.75"},
    {"TwoKineticLineRightClampedAt201", twoWavePanel, twoWaveKinetic1Bar, false, 201, scrollLineRight, 0, 201,
     &TwoWaveParameters.kineticEnergy1, 5.0f, twoWaveKinetic1Label, "5.00"},
    {"TwoKineticLineLeftClampedAt1", twoWavePanel, twoWaveKinetic1Bar, false, 1, scrollLineLeft, 0, 1,
     &TwoWaveParameters.kineticEnergy1, 0.0f, twoWaveKinetic1Label, "0.00"},
    {"TwoPotentialTop", twoWavePanel, twoWavePotentialBar, true, 0, scrollThumbTrack, 1, 1,
     &TwoWaveParameters.potentialEnergy, 8.0f, twoWavePotentialLabel, "8.00"},
    {"TwoPotentialBottom", twoWavePanel, twoWavePotentialBar, true, 0, scrollThumbTrack, 201, 201,
     &TwoWaveParameters.potentialEnergy, -2.0f, twoWavePotentialLabel, "-2.00"},
    {"TwoPotentialMiddle", twoWavePanel, twoWavePotentialBar, true, 0, scrollThumbPosition, 100, 100,
     &TwoWaveParameters.potentialEnergy, 3.05f, twoWavePotentialLabel, "3.05"},
    {"TwoPotentialLineUpClampedAtTop", twoWavePanel, twoWavePotentialBar, true, 1, scrollLineUp, 0, 1,
     &TwoWaveParameters.potentialEnergy, 8.0f, twoWavePotentialLabel, "8.00"},
    {"TwoPotentialLineDownGoesLower", twoWavePanel, twoWavePotentialBar, true, 0, scrollLineDown, 0, 162,
     &TwoWaveParameters.potentialEnergy, -0.05f, twoWavePotentialLabel, "-0.05"},
    {"TwoPotentialLineDownClampedAtBottom", twoWavePanel, twoWavePotentialBar, true, 201, scrollLineDown, 0, 201,
     &TwoWaveParameters.potentialEnergy, -2.0f, twoWavePotentialLabel, "-2.00"},

    // Five waves.
    {"FiveKineticLineRight", fiveWavePanel, 1016, false, 0, scrollLineRight, 0, 73,
     &FiveWaveParameters.kineticEnergy[4], 1.8f, 1024, "1.80"},
    {"FiveKineticLineLeftClamped", fiveWavePanel, 1010, false, 1, scrollLineLeft, 0, 1,
     &FiveWaveParameters.kineticEnergy[0], 0.0f, 1011, "0.00"},
    {"FiveAmplitudeRightEnd", fiveWavePanel, 1038, false, 0, scrollThumbTrack, 201, 201,
     &FiveWaveParameters.amplitude[2], 2.0f, 1041, "2.00"},
    {"FiveAmplitudeZero", fiveWavePanel, 1040, false, 0, scrollThumbPosition, 1, 1,
     &FiveWaveParameters.amplitude[4], 0.0f, 1043, "0.00"},
    {"FiveAmplitudeLineRightClamped", fiveWavePanel, 1033, false, 201, scrollLineRight, 0, 201,
     &FiveWaveParameters.amplitude[0], 2.0f, 1034, "2.00"},
    {"FivePotentialTop", fiveWavePanel, fiveWavePotentialBar, true, 0, scrollThumbTrack, 1, 1,
     &FiveWaveParameters.potentialEnergy, 8.0f, fiveWavePotentialLabel, "8.00"},
    {"FiveTimeStepFastest", fiveWavePanel, fiveWaveTimeStepBar, false, 0, scrollThumbTrack, 100, 100,
     &FiveWaveParameters.timeStep, 1.0f, fiveWaveTimeStepLabel, "1.00"},
    {"FiveTimeStepSlowest", fiveWavePanel, fiveWaveTimeStepBar, false, 0, scrollThumbTrack, 1, 1,
     &FiveWaveParameters.timeStep, 0.01f, fiveWaveTimeStepLabel, "0.01"},
    {"FiveTimeStepLineLeftClampedAt1", fiveWavePanel, fiveWaveTimeStepBar, false, 1, scrollLineLeft, 0, 1,
     &FiveWaveParameters.timeStep, 0.01f, fiveWaveTimeStepLabel, "0.01"},
    {"FiveTimeStepLineRightClampedAt100", fiveWavePanel, fiveWaveTimeStepBar, false, 100, scrollLineRight, 0, 100,
     &FiveWaveParameters.timeStep, 1.0f, fiveWaveTimeStepLabel, "1.00"},
    {"FiveScaleZoomIn", fiveWavePanel, fiveWaveScaleBar, false, 0, scrollThumbTrack, 10, 10,
     &FiveWaveParameters.horizontalScale, 10.0f, 0, nullptr},
    {"FiveScaleLineRightClampedAt200", fiveWavePanel, fiveWaveScaleBar, false, 200, scrollLineRight, 0, 200,
     &FiveWaveParameters.horizontalScale, 200.0f, 0, nullptr},
    {"FiveScaleLineLeftClampedAt10", fiveWavePanel, fiveWaveScaleBar, false, 10, scrollLineLeft, 0, 10,
     &FiveWaveParameters.horizontalScale, 10.0f, 0, nullptr},
    // A position outside the bar (no real bar sends one) is kept at the end: no scale of 0.
    {"FiveScaleThumbBelowRangeKeptAt10", fiveWavePanel, fiveWaveScaleBar, false, 0, scrollThumbTrack, 0, 10,
     &FiveWaveParameters.horizontalScale, 10.0f, 0, nullptr},

    // Sixteen waves: amplitudes (p - 1) / 100 - 1, mean momentum (201 - p) / 50 - 2 with +2 at the top.
    {"SixteenAmplitudeLeftEnd", sixteenWavePanel, 1003, false, 0, scrollThumbTrack, 1, 1,
     &SixteenWaveParameters.amplitude[0], -1.0f, 1004, "-1.00"},
    {"SixteenAmplitudeNegative", sixteenWavePanel, 1087, false, 0, scrollThumbPosition, 51, 51,
     &SixteenWaveParameters.amplitude[16], -0.5f, 1088, "-0.50"},
    {"SixteenAmplitudeRightEnd", sixteenWavePanel, 1059, false, 0, scrollThumbTrack, 201, 201,
     &SixteenWaveParameters.amplitude[8], 1.0f, 1062, "1.00"},
    {"SixteenAmplitudeLineLeft", sixteenWavePanel, 1060, false, 0, scrollLineLeft, 0, 169,
     &SixteenWaveParameters.amplitude[9], 0.68f, 1063, "0.68"},
    {"SixteenMomentumTop", sixteenWavePanel, sixteenWaveMomentumBar, true, 0, scrollThumbTrack, 1, 1,
     &SixteenWaveParameters.meanMomentum, 2.0f, sixteenWaveMomentumLabel, "2.00"},
    {"SixteenMomentumBottom", sixteenWavePanel, sixteenWaveMomentumBar, true, 0, scrollThumbTrack, 201, 201,
     &SixteenWaveParameters.meanMomentum, -2.0f, sixteenWaveMomentumLabel, "-2.00"},
    {"SixteenMomentumLeftward", sixteenWavePanel, sixteenWaveMomentumBar, true, 0, scrollThumbPosition, 151, 151,
     &SixteenWaveParameters.meanMomentum, -1.0f, sixteenWaveMomentumLabel, "-1.00"},
    {"SixteenMomentumLineUp", sixteenWavePanel, sixteenWaveMomentumBar, true, 0, scrollLineUp, 0, 100,
     &SixteenWaveParameters.meanMomentum, 0.02f, sixteenWaveMomentumLabel, "0.02"},
    {"SixteenMomentumLineUpClampedAtTop", sixteenWavePanel, sixteenWaveMomentumBar, true, 1, scrollLineUp, 0, 1,
     &SixteenWaveParameters.meanMomentum, 2.0f, sixteenWaveMomentumLabel, "2.00"},
    {"SixteenTimeStepThreeDecimals", sixteenWavePanel, sixteenWaveTimeStepBar, false, 0, scrollThumbTrack, 37, 37,
     &SixteenWaveParameters.timeStep, 0.37f, sixteenWaveTimeStepLabel, "0.370"},
    {"SixteenScaleZoomOut", sixteenWavePanel, sixteenWaveScaleBar, false, 0, scrollThumbTrack, 200, 200,
     &SixteenWaveParameters.horizontalScale, 200.0f, 0, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FreePanelScroll, ::testing::ValuesIn(scrollCases),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// Page steps, top, bottom and the end of scrolling move nothing and store nothing.
TEST_F(FreePanel, OtherScrollCodesChangeNothing) {
    struct Bar {
        DialogProcedure panel;
        int barId;
        bool vertical;
        std::atomic<float>* value;
        int labelId;
    };
    const Bar bars[] = {
        {twoWavePanel, twoWaveKinetic1Bar, false, &TwoWaveParameters.kineticEnergy1, twoWaveKinetic1Label},
        {twoWavePanel, twoWavePotentialBar, true, &TwoWaveParameters.potentialEnergy, twoWavePotentialLabel},
        {fiveWavePanel, fiveWaveAmplitudeBar[2], false, &FiveWaveParameters.amplitude[2], fiveWaveAmplitudeLabel[2]},
        {fiveWavePanel, fiveWaveScaleBar, false, &FiveWaveParameters.horizontalScale, 0},
        {sixteenWavePanel, sixteenWaveMomentumBar, true, &SixteenWaveParameters.meanMomentum,
         sixteenWaveMomentumLabel},
        {sixteenWavePanel, sixteenWaveTimeStepBar, false, &SixteenWaveParameters.timeStep, sixteenWaveTimeStepLabel},
    };
    const int codes[] = {scrollPageUp, scrollPageDown, scrollTop, scrollBottom, scrollEnd};
    for (const Bar& bar : bars) {
        for (int code : codes) {
            SCOPED_TRACE("bar " + std::to_string(bar.barId) + " code " + std::to_string(code));
            RecordingDialog dialog(bar.panel);
            dialog.init();
            const int position = dialog.scrollPos(bar.barId);
            const float value = bar.value->load();
            const int labelChanges = bar.labelId ? dialog.textChanges(bar.labelId) : 0;
            dialog.scroll(bar.barId, bar.vertical, code, 7);
            EXPECT_EQ(dialog.scrollPos(bar.barId), position);
            EXPECT_EQ(bar.value->load(), value);
            if (bar.labelId) {
                EXPECT_EQ(dialog.textChanges(bar.labelId), labelChanges);
            }
        }
    }
}

// Energy and amplitude bars of five and sixteen waves turn a position into a value only when it
// differs from the one last applied; the other bars apply every position they are given.
TEST_F(FreePanel, AmplitudeBarAppliedOnlyWhenItsPositionChanges) {
    struct Bar {
        DialogProcedure panel;
        int barId;
        bool vertical;
        std::atomic<float>* value;
        int labelId;
        bool appliesOnChangeOnly;
    };
    const Bar bars[] = {
        {fiveWavePanel, fiveWaveAmplitudeBar[1], false, &FiveWaveParameters.amplitude[1], fiveWaveAmplitudeLabel[1],
         true},
        {fiveWavePanel, fiveWaveKineticBar[3], false, &FiveWaveParameters.kineticEnergy[3], fiveWaveKineticLabel[3],
         true},
        {sixteenWavePanel, sixteenWaveAmplitudeBar[12], false, &SixteenWaveParameters.amplitude[12],
         sixteenWaveAmplitudeLabel[12], true},
        {fiveWavePanel, fiveWavePotentialBar, true, &FiveWaveParameters.potentialEnergy, fiveWavePotentialLabel,
         false},
        {twoWavePanel, twoWaveKinetic1Bar, false, &TwoWaveParameters.kineticEnergy1, twoWaveKinetic1Label, false},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE("bar " + std::to_string(bar.barId));
        RecordingDialog dialog(bar.panel);
        dialog.init();
        dialog.scroll(bar.barId, bar.vertical, scrollThumbTrack, 150);
        EXPECT_EQ(dialog.textChanges(bar.labelId), 2);  // init and the move
        const float applied = bar.value->load();

        // Someone else changes the value; the same position again must not overwrite it when the
        // bar only applies changes.
        bar.value->store(0.5f);
        dialog.scroll(bar.barId, bar.vertical, scrollThumbPosition, 150);
        if (bar.appliesOnChangeOnly) {
            EXPECT_EQ(bar.value->load(), 0.5f);
            EXPECT_EQ(dialog.textChanges(bar.labelId), 2);
        } else {
            EXPECT_EQ(bar.value->load(), applied);
            EXPECT_EQ(dialog.textChanges(bar.labelId), 3);
        }

        // A line step at the end of the bar stays where the bar was applied last.
        dialog.scroll(bar.barId, bar.vertical, scrollThumbTrack, 201);
        const int changes = dialog.textChanges(bar.labelId);
        dialog.scroll(bar.barId, bar.vertical, scrollLineDown);
        EXPECT_EQ(dialog.scrollPos(bar.barId), 201);
        EXPECT_EQ(dialog.textChanges(bar.labelId), bar.appliesOnChangeOnly ? changes : changes + 1);

        // A new position is applied again.
        dialog.scroll(bar.barId, bar.vertical, scrollLineUp);
        EXPECT_EQ(dialog.scrollPos(bar.barId), 200);
        EXPECT_NE(bar.value->load(), 0.5f);
    }
}

TEST_F(FreePanel, StopEndsTheRunEscapeAndOtherCommandsDoNothing) {
    for (DialogProcedure panel : {twoWavePanel, fiveWavePanel, sixteenWavePanel}) {
        RecordingDialog dialog(panel);
        dialog.init();
        EXPECT_FALSE(dialog.command(commandCancel));
        EXPECT_FALSE(dialog.command(1234));
        EXPECT_FALSE(dialog.ended());
        EXPECT_FALSE(isSet(RunFlags.stopRequested));

        EXPECT_TRUE(dialog.command(commandOk));
        EXPECT_TRUE(dialog.ended());
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_TRUE(isSet(RunFlags.stopRequested));
        setFlag(RunFlags.stopRequested, false);
    }
}

TEST_F(FreePanel, ScrollFromAnUnknownBarIsNotHandled) {
    RecordingDialog dialog(fiveWavePanel);
    dialog.init();
    EXPECT_FALSE(dialog.scroll(1234, false, scrollThumbTrack, 5));
    EXPECT_EQ(dialog.textChanges(1234), 0);
    // The label ids are statics, not bars.
    EXPECT_FALSE(dialog.scroll(fiveWaveTimeStepLabel, false, scrollThumbTrack, 5));
    EXPECT_FLOAT_EQ(FiveWaveParameters.timeStep.load(), 0.2f);
}

}  // namespace
}  // namespace mv
