// The three free-particle panels on a recording dialog: where init puts the thumbs and what the
// labels say, how each scroll code moves a bar and what value it stores.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "free/five_wave_panel.h"
#include "free/sixteen_wave_panel.h"
#include "free/two_wave_panel.h"
#include "free_records.h"
#include "run/run_flags.h"
#include "support/recording_dialog.h"

namespace mv {
namespace {

// Drives the dialog procedures of the two, five and sixteen wave panels through a recording dialog
// and compares thumbs, labels and stored values with fixed numbers. Init turns the current
// parameters into thumb positions and label texts; a scroll message goes the other way, from a
// position to a stored float and a new label text. The parameters and the stop flag are globals
// shared by the tests, so the fixture restores them around each test. Within a test init comes
// first, because the scrolls start from the positions it sets.
class FreePanel : public ::testing::Test {
protected:
    // Restored here as well as in TearDown, so that the expected start positions hold even when a
    // test from another fixture in the same program has changed the parameters.
    void SetUp() override { test::restoreFreeStartValues(); }
    void TearDown() override {
        test::restoreFreeStartValues();
        // The Ok command of a panel raises this global flag. Left set, it would make the check for
        // a clear flag fail in a later test.
        run::setFlag(run::RunFlags.stopRequested, false);
    }
};

struct StartThumb {
    int barId;
    // Counted in bar units, not in the unit of the parameter: a kinetic energy of 1.00 sits at
    // 1.00 * 40 + 1 = 41.
    int position;
    // Both ends are positions the thumb can take, so a bar from 1 to 201 has 200 steps between its
    // extreme values.
    int minimum, maximum;
    int labelId;  // 0: the bar has no label
    // May be nullptr when labelId is 0, because the text is then not compared.
    const char* label;
};

// Opens the panel on a fresh recording dialog, runs init once and compares thumb, range and label
// of the listed bars. Nothing is scrolled, so the results depend on the parameter values at the
// time of the call.
void expectStartThumbs(platform::DialogProcedure panel, const std::vector<StartThumb>& expected) {
    test::RecordingDialog dialog(panel);
    EXPECT_TRUE(dialog.init());
    for (const StartThumb& e : expected) {
        // Many bars share the same numbers, so a failure message needs the bar id to tell which
        // entry was wrong.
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
    expectStartThumbs(free::twoWavePanel,
                      {
                          {free::twoWavePotentialBar, 161, 1, 201, free::twoWavePotentialLabel, "0.00"},
                          {free::twoWaveKinetic1Bar, 41, 1, 201, free::twoWaveKinetic1Label, "1.00"},
                          {free::twoWaveKinetic2Bar, 72, 1, 201, free::twoWaveKinetic2Label, "1.80"},
                      });
}

TEST_F(FreePanel, FiveWaveThumbsAtProgramStart) {
    // Position is energy * 40 + 1 with the fraction dropped. The float nearest 1.4 lies just below
    // it, so 1.40 gives 56 and not 57, while 1.20 and 1.60 lie just above and reach 49 and 65.
    const int kinetic[] = {41, 49, 56, 65, 72};
    const char* kineticText[] = {"1.00", "1.20", "1.40", "1.60", "1.80"};
    // Position is amplitude * 100 + 1 with the fraction dropped. The floats for 0.35 and 1.38 are
    // slightly too small, which gives 35 and 138 instead of 36 and 139; the labels still round to
    // the full value.
    const int amplitude[] = {35, 101, 138, 101, 35};
    const char* amplitudeText[] = {"0.35", "1.00", "1.38", "1.00", "0.35"};
    std::vector<StartThumb> expected = {
        {free::fiveWavePotentialBar, 161, 1, 201, free::fiveWavePotentialLabel, "0.00"},
        {free::fiveWaveTimeStepBar, 20, 1, 100, free::fiveWaveTimeStepLabel, "0.20"},
        {free::fiveWaveScaleBar, 80, 10, 200, 0, nullptr},
    };
    // The four local arrays have five entries, so they must grow together with fiveWaveComponents
    // or this loop reads past their ends.
    for (int j = 0; j < free::fiveWaveComponents; ++j) {
        expected.push_back(
            {free::fiveWaveKineticBar[j], kinetic[j], 1, 201, free::fiveWaveKineticLabel[j], kineticText[j]});
        expected.push_back(
            {free::fiveWaveAmplitudeBar[j], amplitude[j], 1, 201, free::fiveWaveAmplitudeLabel[j], amplitudeText[j]});
    }
    expectStartThumbs(free::fiveWavePanel, expected);
}

TEST_F(FreePanel, SixteenWaveThumbsAtProgramStart) {
    // Position is (amplitude + 1) * 100 + 1 with the fraction dropped, since these bars reach down
    // to -1. So 0.05 gives 106, while 0.45 and 0.70, stored slightly low, give 145 and 170. There
    // are 17 entries, one per index from 0 to 16, and the values are not symmetric about the peak
    // at index 8: its neighbours are 0.60 and 0.70.
    const int amplitude[] = {106, 111, 116, 131, 145, 151, 156, 161, 181, 170, 161, 151, 145, 131, 116, 111, 106};
    const char* amplitudeText[] = {"0.05", "0.10", "0.15", "0.30", "0.45", "0.50", "0.55", "0.60", "0.80",
                                   "0.70", "0.60", "0.50", "0.45", "0.30", "0.15", "0.10", "0.05"};
    std::vector<StartThumb> expected = {
        {free::sixteenWaveTimeStepBar, 20, 1, 100, free::sixteenWaveTimeStepLabel, "0.200"},
        {free::sixteenWaveMomentumBar, 101, 1, 201, free::sixteenWaveMomentumLabel, "0.00"},
        {free::sixteenWaveScaleBar, 80, 10, 200, 0, nullptr},
    };
    // Reads both arrays by component index, so their length must cover sixteenWaveComponents.
    for (int j = 0; j < free::sixteenWaveComponents; ++j) {
        expected.push_back({free::sixteenWaveAmplitudeBar[j], amplitude[j], 1, 201, free::sixteenWaveAmplitudeLabel[j],
                            amplitudeText[j]});
    }
    expectStartThumbs(free::sixteenWavePanel, expected);
}

TEST_F(FreePanel, InitShowsValuesLeftByThePreviousRun) {
    // These stores have to come before init, which is the step that reads the parameters. The
    // chosen values sit on the inverted potential bar, on the lower end of an amplitude bar and on
    // the negative half of a signed one.
    free::FiveWaveParameters.potentialEnergy.store(-2.0f);
    free::FiveWaveParameters.amplitude[4].store(0.0f);
    free::SixteenWaveParameters.amplitude[0].store(-0.5f);
    test::RecordingDialog five(free::fiveWavePanel);
    five.init();
    // The potential bar runs downwards: position is 201 - (value + 2) * 20, so the lowest value,
    // -2, belongs to the largest position.
    EXPECT_EQ(five.scrollPos(free::fiveWavePotentialBar), 201);
    EXPECT_EQ(five.text(free::fiveWavePotentialLabel), "-2.00");
    // An amplitude of zero is position 1, the lower end of the range, not position 0.
    EXPECT_EQ(five.scrollPos(free::fiveWaveAmplitudeBar[4]), 1);
    test::RecordingDialog sixteen(free::sixteenWavePanel);
    sixteen.init();
    // The signed amplitude bar has its zero at 101, so -0.5 lands 50 steps below it, at 51.
    EXPECT_EQ(sixteen.scrollPos(free::sixteenWaveAmplitudeBar[0]), 51);
    EXPECT_EQ(sixteen.text(free::sixteenWaveAmplitudeLabel[0]), "-0.50");
}

// One scroll message and what it leaves behind.
struct ScrollCase {
    // Also becomes the last part of the GoogleTest name, so it must be unique in the table and
    // consist of letters, digits and underscores.
    const char* name;
    platform::DialogProcedure panel;
    int barId;
    // Passed on to the dialog with the message; in the table it is true for the potential and
    // momentum bars, whose top is position 1 and holds the largest value.
    bool vertical;
    int startPosition;  // the thumb is dragged here first; 0: left where init put it
    int code;
    // Line steps take their new position from the current thumb, so their rows carry 0 here.
    int position;  // carried by the thumb codes
    int expectedPosition;
    // Points into the global parameters, which outlive the table; the value is read through it
    // after the message, not when the table is built.
    std::atomic<float>* value;
    // Follows from expectedPosition, not from the position carried: a thumb message with 0 on the
    // scale bar is kept at 10 and stores 10.0.
    float expectedValue;
    int labelId;
    const char* expectedLabel;  // nullptr: the bar has no label
};

// GoogleTest finds this overload by argument lookup and prints the name of a failing case; without
// it the struct would appear as a dump of its bytes.
void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }

// Takes SetUp and TearDown from FreePanel, so each case of the table starts from the restored
// parameters and none depends on the order of the rows.
class FreePanelScroll : public FreePanel, public ::testing::WithParamInterface<ScrollCase> {};

// Runs one row: init, an optional drag to a start position, then the message under test.
// TwoKineticLineRight shows why position and value are both checked: the thumb goes from 72 to 73,
// yet the value is 72 / 40 = 1.8, the number it started with. TwoPotentialMiddle gives (201 - 100)
// / 20 - 2 = 3.05.
TEST_P(FreePanelScroll, MovesBarStoresValueAndShowsIt) {
    const ScrollCase& c = GetParam();
    test::RecordingDialog dialog(c.panel);
    dialog.init();
    // Puts the thumb at an end of the bar so that the following line step has to be clamped. Zero
    // can mean "no drag" because every range begins at 1 or higher.
    if (c.startPosition != 0) dialog.scroll(c.barId, c.vertical, platform::scrollThumbPosition, c.startPosition);
    // True means the panel handled the message. That also holds for a line step that cannot move,
    // such as a step right from 201.
    EXPECT_TRUE(dialog.scroll(c.barId, c.vertical, c.code, c.position));
    EXPECT_EQ(dialog.scrollPos(c.barId), c.expectedPosition);
    // Compared within a few float steps, since results such as 0.68 or 3.05 have no exact binary
    // form.
    EXPECT_FLOAT_EQ(c.value->load(), c.expectedValue);
    // The scale bars have no label, so for them thumb and stored value are the whole visible
    // result.
    if (c.expectedLabel) {
        EXPECT_EQ(dialog.text(c.labelId), c.expectedLabel);
    }
}

// clang-format off
const ScrollCase scrollCases[] = {
    // Two waves: kinetic energies (p - 1) / 40, potential (201 - p) / 20 - 2 with +8 at the top.
    {"TwoKineticRightEnd", free::twoWavePanel, free::twoWaveKinetic1Bar, false, 0, platform::scrollThumbTrack, 201, 201,
     &free::TwoWaveParameters.kineticEnergy1, 5.0f, free::twoWaveKinetic1Label, "5.00"},
    {"TwoKineticLeftEnd", free::twoWavePanel, free::twoWaveKinetic1Bar, false, 0, platform::scrollThumbPosition, 1, 1,
     &free::TwoWaveParameters.kineticEnergy1, 0.0f, free::twoWaveKinetic1Label, "0.00"},
    {"TwoKineticStepsOf0025", free::twoWavePanel, free::twoWaveKinetic2Bar, false, 0, platform::scrollThumbTrack, 2, 2,
     &free::TwoWaveParameters.kineticEnergy2, 0.025f, free::twoWaveKinetic2Label, "0.03"},
    {"TwoKineticLineRight", free::twoWavePanel, free::twoWaveKinetic2Bar, false, 0, platform::scrollLineRight, 0, 73,
     &free::TwoWaveParameters.kineticEnergy2, 1.8f, free::twoWaveKinetic2Label, "1.80"},
    {"TwoKineticLineLeft", free::twoWavePanel, free::twoWaveKinetic2Bar, false, 0, platform::scrollLineLeft, 0, 71,
     &free::TwoWaveParameters.kineticEnergy2, 1.75f, free::twoWaveKinetic2Label, "1.75"},
    {"TwoKineticLineRightClampedAt201", free::twoWavePanel, free::twoWaveKinetic1Bar, false, 201, platform::scrollLineRight, 0, 201,
     &free::TwoWaveParameters.kineticEnergy1, 5.0f, free::twoWaveKinetic1Label, "5.00"},
    {"TwoKineticLineLeftClampedAt1", free::twoWavePanel, free::twoWaveKinetic1Bar, false, 1, platform::scrollLineLeft, 0, 1,
     &free::TwoWaveParameters.kineticEnergy1, 0.0f, free::twoWaveKinetic1Label, "0.00"},
    {"TwoPotentialTop", free::twoWavePanel, free::twoWavePotentialBar, true, 0, platform::scrollThumbTrack, 1, 1,
     &free::TwoWaveParameters.potentialEnergy, 8.0f, free::twoWavePotentialLabel, "8.00"},
    {"TwoPotentialBottom", free::twoWavePanel, free::twoWavePotentialBar, true, 0, platform::scrollThumbTrack, 201, 201,
     &free::TwoWaveParameters.potentialEnergy, -2.0f, free::twoWavePotentialLabel, "-2.00"},
    {"TwoPotentialMiddle", free::twoWavePanel, free::twoWavePotentialBar, true, 0, platform::scrollThumbPosition, 100, 100,
     &free::TwoWaveParameters.potentialEnergy, 3.05f, free::twoWavePotentialLabel, "3.05"},
    {"TwoPotentialLineUpClampedAtTop", free::twoWavePanel, free::twoWavePotentialBar, true, 1, platform::scrollLineUp, 0, 1,
     &free::TwoWaveParameters.potentialEnergy, 8.0f, free::twoWavePotentialLabel, "8.00"},
    {"TwoPotentialLineDownGoesLower", free::twoWavePanel, free::twoWavePotentialBar, true, 0, platform::scrollLineDown, 0, 162,
     &free::TwoWaveParameters.potentialEnergy, -0.05f, free::twoWavePotentialLabel, "-0.05"},
    {"TwoPotentialLineDownClampedAtBottom", free::twoWavePanel, free::twoWavePotentialBar, true, 201, platform::scrollLineDown, 0, 201,
     &free::TwoWaveParameters.potentialEnergy, -2.0f, free::twoWavePotentialLabel, "-2.00"},

    // Five waves.
    {"FiveKineticLineRight", free::fiveWavePanel, free::fiveWaveKineticBar[4], false, 0, platform::scrollLineRight, 0, 73,
     &free::FiveWaveParameters.kineticEnergy[4], 1.8f, free::fiveWaveKineticLabel[4], "1.80"},
    {"FiveKineticLineLeftClamped", free::fiveWavePanel, free::fiveWaveKineticBar[0], false, 1, platform::scrollLineLeft, 0, 1,
     &free::FiveWaveParameters.kineticEnergy[0], 0.0f, free::fiveWaveKineticLabel[0], "0.00"},
    {"FiveAmplitudeRightEnd", free::fiveWavePanel, free::fiveWaveAmplitudeBar[2], false, 0, platform::scrollThumbTrack, 201, 201,
     &free::FiveWaveParameters.amplitude[2], 2.0f, free::fiveWaveAmplitudeLabel[2], "2.00"},
    {"FiveAmplitudeZero", free::fiveWavePanel, free::fiveWaveAmplitudeBar[4], false, 0, platform::scrollThumbPosition, 1, 1,
     &free::FiveWaveParameters.amplitude[4], 0.0f, free::fiveWaveAmplitudeLabel[4], "0.00"},
    {"FiveAmplitudeLineRightClamped", free::fiveWavePanel, free::fiveWaveAmplitudeBar[0], false, 201, platform::scrollLineRight, 0, 201,
     &free::FiveWaveParameters.amplitude[0], 2.0f, free::fiveWaveAmplitudeLabel[0], "2.00"},
    {"FivePotentialTop", free::fiveWavePanel, free::fiveWavePotentialBar, true, 0, platform::scrollThumbTrack, 1, 1,
     &free::FiveWaveParameters.potentialEnergy, 8.0f, free::fiveWavePotentialLabel, "8.00"},
    {"FiveTimeStepFastest", free::fiveWavePanel, free::fiveWaveTimeStepBar, false, 0, platform::scrollThumbTrack, 100, 100,
     &free::FiveWaveParameters.timeStep, 1.0f, free::fiveWaveTimeStepLabel, "1.00"},
    {"FiveTimeStepSlowest", free::fiveWavePanel, free::fiveWaveTimeStepBar, false, 0, platform::scrollThumbTrack, 1, 1,
     &free::FiveWaveParameters.timeStep, 0.01f, free::fiveWaveTimeStepLabel, "0.01"},
    {"FiveTimeStepLineLeftClampedAt1", free::fiveWavePanel, free::fiveWaveTimeStepBar, false, 1, platform::scrollLineLeft, 0, 1,
     &free::FiveWaveParameters.timeStep, 0.01f, free::fiveWaveTimeStepLabel, "0.01"},
    {"FiveTimeStepLineRightClampedAt100", free::fiveWavePanel, free::fiveWaveTimeStepBar, false, 100, platform::scrollLineRight, 0, 100,
     &free::FiveWaveParameters.timeStep, 1.0f, free::fiveWaveTimeStepLabel, "1.00"},
    {"FiveScaleZoomIn", free::fiveWavePanel, free::fiveWaveScaleBar, false, 0, platform::scrollThumbTrack, 10, 10,
     &free::FiveWaveParameters.horizontalScale, 10.0f, 0, nullptr},
    {"FiveScaleLineRightClampedAt200", free::fiveWavePanel, free::fiveWaveScaleBar, false, 200, platform::scrollLineRight, 0, 200,
     &free::FiveWaveParameters.horizontalScale, 200.0f, 0, nullptr},
    {"FiveScaleLineLeftClampedAt10", free::fiveWavePanel, free::fiveWaveScaleBar, false, 10, platform::scrollLineLeft, 0, 10,
     &free::FiveWaveParameters.horizontalScale, 10.0f, 0, nullptr},
    // A position outside the bar (no real bar sends one) is kept at the end: no scale of 0.
    {"FiveScaleThumbBelowRangeKeptAt10", free::fiveWavePanel, free::fiveWaveScaleBar, false, 0, platform::scrollThumbTrack, 0, 10,
     &free::FiveWaveParameters.horizontalScale, 10.0f, 0, nullptr},

    // Sixteen waves: amplitudes (p - 1) / 100 - 1, mean momentum (201 - p) / 50 - 2 with +2 at the top.
    {"SixteenAmplitudeLeftEnd", free::sixteenWavePanel, free::sixteenWaveAmplitudeBar[0], false, 0, platform::scrollThumbTrack, 1, 1,
     &free::SixteenWaveParameters.amplitude[0], -1.0f, free::sixteenWaveAmplitudeLabel[0], "-1.00"},
    {"SixteenAmplitudeNegative", free::sixteenWavePanel, free::sixteenWaveAmplitudeBar[16], false, 0, platform::scrollThumbPosition, 51, 51,
     &free::SixteenWaveParameters.amplitude[16], -0.5f, free::sixteenWaveAmplitudeLabel[16], "-0.50"},
    {"SixteenAmplitudeRightEnd", free::sixteenWavePanel, free::sixteenWaveAmplitudeBar[8], false, 0, platform::scrollThumbTrack, 201, 201,
     &free::SixteenWaveParameters.amplitude[8], 1.0f, free::sixteenWaveAmplitudeLabel[8], "1.00"},
    {"SixteenAmplitudeLineLeft", free::sixteenWavePanel, free::sixteenWaveAmplitudeBar[9], false, 0, platform::scrollLineLeft, 0, 169,
     &free::SixteenWaveParameters.amplitude[9], 0.68f, free::sixteenWaveAmplitudeLabel[9], "0.68"},
    {"SixteenMomentumTop", free::sixteenWavePanel, free::sixteenWaveMomentumBar, true, 0, platform::scrollThumbTrack, 1, 1,
     &free::SixteenWaveParameters.meanMomentum, 2.0f, free::sixteenWaveMomentumLabel, "2.00"},
    {"SixteenMomentumBottom", free::sixteenWavePanel, free::sixteenWaveMomentumBar, true, 0, platform::scrollThumbTrack, 201, 201,
     &free::SixteenWaveParameters.meanMomentum, -2.0f, free::sixteenWaveMomentumLabel, "-2.00"},
    {"SixteenMomentumLeftward", free::sixteenWavePanel, free::sixteenWaveMomentumBar, true, 0, platform::scrollThumbPosition, 151, 151,
     &free::SixteenWaveParameters.meanMomentum, -1.0f, free::sixteenWaveMomentumLabel, "-1.00"},
    {"SixteenMomentumLineUp", free::sixteenWavePanel, free::sixteenWaveMomentumBar, true, 0, platform::scrollLineUp, 0, 100,
     &free::SixteenWaveParameters.meanMomentum, 0.02f, free::sixteenWaveMomentumLabel, "0.02"},
    {"SixteenMomentumLineUpClampedAtTop", free::sixteenWavePanel, free::sixteenWaveMomentumBar, true, 1, platform::scrollLineUp, 0, 1,
     &free::SixteenWaveParameters.meanMomentum, 2.0f, free::sixteenWaveMomentumLabel, "2.00"},
    {"SixteenTimeStepThreeDecimals", free::sixteenWavePanel, free::sixteenWaveTimeStepBar, false, 0, platform::scrollThumbTrack, 37, 37,
     &free::SixteenWaveParameters.timeStep, 0.37f, free::sixteenWaveTimeStepLabel, "0.370"},
    {"SixteenScaleZoomOut", free::sixteenWavePanel, free::sixteenWaveScaleBar, false, 0, platform::scrollThumbTrack, 200, 200,
     &free::SixteenWaveParameters.horizontalScale, 200.0f, 0, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FreePanelScroll, ::testing::ValuesIn(scrollCases),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// Page steps, top, bottom and the end of scrolling move nothing and store nothing.
TEST_F(FreePanel, OtherScrollCodesChangeNothing) {
    // One bar with the parameter and label it feeds; labelId is 0 for the scale bar, which has
    // none.
    struct Bar {
        platform::DialogProcedure panel;
        int barId;
        bool vertical;
        std::atomic<float>* value;
        int labelId;
    };
    const Bar bars[] = {
        {free::twoWavePanel, free::twoWaveKinetic1Bar, false, &free::TwoWaveParameters.kineticEnergy1,
         free::twoWaveKinetic1Label},
        {free::twoWavePanel, free::twoWavePotentialBar, true, &free::TwoWaveParameters.potentialEnergy,
         free::twoWavePotentialLabel},
        {free::fiveWavePanel, free::fiveWaveAmplitudeBar[2], false, &free::FiveWaveParameters.amplitude[2],
         free::fiveWaveAmplitudeLabel[2]},
        {free::fiveWavePanel, free::fiveWaveScaleBar, false, &free::FiveWaveParameters.horizontalScale, 0},
        {free::sixteenWavePanel, free::sixteenWaveMomentumBar, true, &free::SixteenWaveParameters.meanMomentum,
         free::sixteenWaveMomentumLabel},
        {free::sixteenWavePanel, free::sixteenWaveTimeStepBar, false, &free::SixteenWaveParameters.timeStep,
         free::sixteenWaveTimeStepLabel},
    };
    // The panels react to thumb and line codes. A page code that moved the thumb, or an end code
    // that applied the current position again, would be caught by the checks below.
    const int codes[] = {platform::scrollPageUp, platform::scrollPageDown, platform::scrollTop, platform::scrollBottom,
                         platform::scrollEnd};
    for (const Bar& bar : bars) {
        for (int code : codes) {
            SCOPED_TRACE("bar " + std::to_string(bar.barId) + " code " + std::to_string(code));
            // A fresh dialog for each pair of bar and code keeps a wrong move by one code from
            // shifting the start position of the next.
            test::RecordingDialog dialog(bar.panel);
            dialog.init();
            const int position = dialog.scrollPos(bar.barId);
            const float value = bar.value->load();
            // Counting label writes reveals a repeated write of the same text, which comparing the
            // text itself would miss.
            const int labelChanges = bar.labelId ? dialog.textChanges(bar.labelId) : 0;
            // The message carries 7, which differs from the start position of each bar listed (41,
            // 161, 138, 80, 101 and 20), so a panel that used it would show a changed thumb.
            dialog.scroll(bar.barId, bar.vertical, code, 7);
            EXPECT_EQ(dialog.scrollPos(bar.barId), position);
            // Exact comparison is right here: nothing may be computed again, so the float must
            // keep its very bits.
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
    // Carries the expected behaviour as data, so both kinds of bar go through the same sequence of
    // messages.
    struct Bar {
        platform::DialogProcedure panel;
        int barId;
        bool vertical;
        std::atomic<float>* value;
        int labelId;
        // True for bars that skip a position equal to the one last applied; false for bars that
        // store the value and write the label for each thumb or line message.
        bool appliesOnChangeOnly;
    };
    const Bar bars[] = {
        {free::fiveWavePanel, free::fiveWaveAmplitudeBar[1], false, &free::FiveWaveParameters.amplitude[1],
         free::fiveWaveAmplitudeLabel[1], true},
        {free::fiveWavePanel, free::fiveWaveKineticBar[3], false, &free::FiveWaveParameters.kineticEnergy[3],
         free::fiveWaveKineticLabel[3], true},
        {free::sixteenWavePanel, free::sixteenWaveAmplitudeBar[12], false, &free::SixteenWaveParameters.amplitude[12],
         free::sixteenWaveAmplitudeLabel[12], true},
        {free::fiveWavePanel, free::fiveWavePotentialBar, true, &free::FiveWaveParameters.potentialEnergy,
         free::fiveWavePotentialLabel, false},
        {free::twoWavePanel, free::twoWaveKinetic1Bar, false, &free::TwoWaveParameters.kineticEnergy1,
         free::twoWaveKinetic1Label, false},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE("bar " + std::to_string(bar.barId));
        test::RecordingDialog dialog(bar.panel);
        dialog.init();
        // 150 is none of the start positions of these bars, so both kinds must apply it.
        dialog.scroll(bar.barId, bar.vertical, platform::scrollThumbTrack, 150);
        EXPECT_EQ(dialog.textChanges(bar.labelId), 2);  // init and the move
        // Position 150 gives 1.49, 3.725, 0.49, 0.55 and 3.725 for the five bars, so none of them
        // matches the 0.5 stored next and the two outcomes below can be told apart.
        const float applied = bar.value->load();

        // Someone else changes the value; the same position again must not overwrite it when the
        // bar only applies changes.
        bar.value->store(0.5f);
        // Uses the other thumb code on purpose: the decision depends on the position, not on which
        // thumb message brought it.
        dialog.scroll(bar.barId, bar.vertical, platform::scrollThumbPosition, 150);
        if (bar.appliesOnChangeOnly) {
            EXPECT_EQ(bar.value->load(), 0.5f);
            EXPECT_EQ(dialog.textChanges(bar.labelId), 2);
        } else {
            // The position is converted again, which replaces the 0.5 and writes the label a third
            // time.
            EXPECT_EQ(bar.value->load(), applied);
            EXPECT_EQ(dialog.textChanges(bar.labelId), 3);
        }

        // A line step at the end of the bar stays where the bar was applied last.
        dialog.scroll(bar.barId, bar.vertical, platform::scrollThumbTrack, 201);
        // Taken after the drag to 201, so that the difference below belongs to the line step
        // alone.
        const int changes = dialog.textChanges(bar.labelId);
        // Horizontal bars get the up and down codes here too; down raises the position and up
        // lowers it, whichever way the bar lies.
        dialog.scroll(bar.barId, bar.vertical, platform::scrollLineDown);
        EXPECT_EQ(dialog.scrollPos(bar.barId), 201);
        // The step is clamped from 202 back to 201. That equals the last applied position, so a
        // bar that applies changes writes nothing, while the others write their label once more.
        EXPECT_EQ(dialog.textChanges(bar.labelId), bar.appliesOnChangeOnly ? changes : changes + 1);

        // A new position is applied again.
        dialog.scroll(bar.barId, bar.vertical, platform::scrollLineUp);
        // One step back from 201 is a changed position, so both kinds of bar apply it; the five
        // wave amplitude becomes 199 / 100 = 1.99.
        EXPECT_EQ(dialog.scrollPos(bar.barId), 200);
        EXPECT_NE(bar.value->load(), 0.5f);
    }
}

// Sends the same commands to the three panels. False means not handled: Cancel, which the Escape
// key sends, and an unknown id must leave the dialog open and the flag clear. Ok closes the dialog
// with result 1 and raises the stop flag.
TEST_F(FreePanel, StopEndsTheRunEscapeAndOtherCommandsDoNothing) {
    for (platform::DialogProcedure panel : {free::twoWavePanel, free::fiveWavePanel, free::sixteenWavePanel}) {
        test::RecordingDialog dialog(panel);
        dialog.init();
        EXPECT_FALSE(dialog.command(platform::commandCancel));
        EXPECT_FALSE(dialog.command(1234));
        EXPECT_FALSE(dialog.ended());
        // Checked before Ok is sent, as afterwards the flag could no longer show whether Cancel
        // had raised it.
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));

        EXPECT_TRUE(dialog.command(platform::commandOk));
        EXPECT_TRUE(dialog.ended());
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_TRUE(run::isSet(run::RunFlags.stopRequested));
        // TearDown runs after the whole loop, so the flag must be cleared here or the check for a
        // clear flag would fail for the next panel.
        run::setFlag(run::RunFlags.stopRequested, false);
    }
}

// The return value tells the caller whether the bar was known. An id that matches no bar must
// yield false and leave labels and parameters alone.
TEST_F(FreePanel, ScrollFromAnUnknownBarIsNotHandled) {
    test::RecordingDialog dialog(free::fiveWavePanel);
    dialog.init();
    EXPECT_FALSE(dialog.scroll(1234, false, platform::scrollThumbTrack, 5));
    EXPECT_EQ(dialog.textChanges(1234), 0);
    // The label ids are statics, not bars.
    EXPECT_FALSE(dialog.scroll(free::fiveWaveTimeStepLabel, false, platform::scrollThumbTrack, 5));
    // Had the label id been taken for its bar, position 5 would have stored 5 / 100 = 0.05.
    EXPECT_FLOAT_EQ(free::FiveWaveParameters.timeStep.load(), 0.2f);
}

}  // namespace
}  // namespace mv
