// The six bound-state panels on a recording dialog: what they show when they open, how their
// bars answer, and START and STOP.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "run/recording_dialog.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"
#include "bound/bound_panel.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_run_parameters.h"

namespace mv {
namespace {

float amplitude(int n) { return BoundRunParameters.amplitude[n].load(); }

// Amplitudes that no preset produces, so a panel that leaves them alone is seen to.
void setDistinctAmplitudes() {
    for (int n = 0; n < stateCount; ++n) BoundRunParameters.amplitude[n].store(0.0f);
    BoundRunParameters.amplitude[2].store(0.57f);
    BoundRunParameters.amplitude[5].store(1.0f);
    BoundRunParameters.amplitude[9].store(0.015f);
}

class BoundPanel : public ::testing::Test {
protected:
    void SetUp() override {
        setDistinctAmplitudes();
        BoundRunParameters.timeStep.store(0.05f);
        BoundRunParameters.alpha.store(2.0f);
        setFlag(RunFlags.stopRequested, false);
        setFlag(RunFlags.awaitingStart, false);
    }
    void TearDown() override {
        closeStartEvent();
        setFlag(RunFlags.stopRequested, false);
        setFlag(RunFlags.awaitingStart, false);
    }
};

struct PanelCase {
    const char* name;
    DialogProcedure procedure;
    const char* alphaText;
    int alphaPosition;
    bool coherentOnOpen;
};

const PanelCase panelCases[] = {
    {"harmonic", harmonicPanel, "2.00", 41, false}, {"morse", morsePanel, "2.50", 1, true},
    {"morse2", morse2Panel, "1.20", 105, true},     {"box", boxPanel, "1.20", 105, true},
    {"double-box", doubleBoxPanel, "1.20", 105, true}, {"thin-wall-box", thinWallBoxPanel, "1.20", 105, true},
};

TEST_F(BoundPanel, OpeningShowsTimeStepAlphaAndAmplitudesOfEachConfiguration) {
    for (const PanelCase& c : panelCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        RecordingDialog dialog(c.procedure);
        EXPECT_TRUE(dialog.init());

        EXPECT_EQ(dialog.text(timeStepLabelId), "0.050");
        EXPECT_EQ(dialog.rangeMin(timeStepBarId), 1);
        EXPECT_EQ(dialog.rangeMax(timeStepBarId), 100);
        EXPECT_EQ(dialog.scrollPos(timeStepBarId), 10);
        EXPECT_EQ(BoundRunParameters.timeStep.load(), 0.05f);  // never set on opening

        EXPECT_EQ(dialog.text(alphaLabelId), c.alphaText);
        EXPECT_EQ(dialog.rangeMin(alphaBarId), 1);
        EXPECT_EQ(dialog.rangeMax(alphaBarId), 201);
        EXPECT_EQ(dialog.scrollPos(alphaBarId), c.alphaPosition);

        if (c.coherentOnOpen) {
            // The coherent preset of the alpha shown: amplitudes fall off above exp(-a^2/2) a^n/sqrt(n!).
            const double a = std::stod(c.alphaText);
            for (int n = 0; n < stateCount; ++n) {
                const double expected = std::exp(-a * a / 2) * std::pow(a, n) / std::sqrt(std::tgamma(n + 1.0));
                EXPECT_NEAR(amplitude(n), expected, 1e-6) << "state " << n;
            }
        } else {
            EXPECT_EQ(amplitude(2), 0.57f);
            EXPECT_EQ(amplitude(5), 1.0f);
        }
        for (int n = 0; n < stateCount; ++n) {
            const int expected = 1 + static_cast<int>(200.0 * amplitude(n));
            EXPECT_EQ(dialog.rangeMin(amplitudeBarIds[n]), 1) << n;
            EXPECT_EQ(dialog.rangeMax(amplitudeBarIds[n]), 201) << n;
            EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[n]), expected) << n;
            EXPECT_EQ(barPosition[n], expected) << n;
            EXPECT_EQ(appliedPosition[n], expected) << n;
            EXPECT_FALSE(dialog.text(amplitudeLabelIds[n]).empty()) << n;
        }
        if (!c.coherentOnOpen) {
            EXPECT_EQ(dialog.text(amplitudeLabelIds[2]), "0.57");
            EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[2]), 114);  // 0.57 is stored below 0.57
            EXPECT_EQ(dialog.text(amplitudeLabelIds[5]), "1.00");
            EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[5]), 201);
            EXPECT_EQ(dialog.text(amplitudeLabelIds[9]), "0.01");
            EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[9]), 3);
            EXPECT_EQ(dialog.text(amplitudeLabelIds[0]), "0.00");
            EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[0]), 1);
        }
    }
}

TEST_F(BoundPanel, BoxPanelShowsTheCoherentStateOfAlphaOnePointTwo) {
    RecordingDialog dialog(boxPanel);
    dialog.init();
    EXPECT_EQ(dialog.text(alphaLabelId), "1.20");
    EXPECT_EQ(dialog.scrollPos(alphaBarId), 105);
    const char* texts[] = {"0.49", "0.58", "0.50", "0.34", "0.21", "0.11", "0.05", "0.02", "0.01"};
    const int positions[] = {98, 117, 100, 69, 42, 23, 11, 5, 3};
    for (int n = 0; n < stateCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(dialog.text(amplitudeLabelIds[n]), n < 9 ? texts[n] : "0.00");
        EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[n]), n < 9 ? positions[n] : 1);
    }
}

TEST_F(BoundPanel, OpeningKeepsTheTimeStepLastChosen) {
    {
        RecordingDialog box(boxPanel);
        box.init();
        EXPECT_TRUE(box.scroll(timeStepBarId, false, scrollThumbPosition, 37));
        EXPECT_EQ(BoundRunParameters.timeStep.load(), 0.185f);
        box.command(commandOk);
    }
    RecordingDialog morse(morsePanel);
    morse.init();
    EXPECT_EQ(morse.text(timeStepLabelId), "0.185");
    EXPECT_EQ(morse.scrollPos(timeStepBarId), 37);

    // 0.005 is stored just below 0.005: its position computes as 0, the thumb sits at the left end.
    BoundRunParameters.timeStep.store(0.005f);
    RecordingDialog harmonic(harmonicPanel);
    harmonic.init();
    EXPECT_EQ(harmonic.text(timeStepLabelId), "0.005");
    EXPECT_EQ(harmonic.requestedPos(timeStepBarId), 0);
    EXPECT_EQ(harmonic.scrollPos(timeStepBarId), 1);
}

TEST_F(BoundPanel, TroughClicksAndOtherCodesChangeNothing) {
    RecordingDialog dialog(boxPanel);
    dialog.init();
    float amplitudes[stateCount];
    for (int n = 0; n < stateCount; ++n) amplitudes[n] = amplitude(n);
    const int alphaLabelChanges = dialog.textChanges(alphaLabelId);
    const int stepLabelChanges = dialog.textChanges(timeStepLabelId);
    const int rowLabelChanges = dialog.textChanges(amplitudeLabelIds[3]);

    for (int code : {scrollPageLeft, scrollPageRight, scrollLeft, scrollRight, scrollEnd}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(dialog.scroll(amplitudeBarIds[3], false, code, 150));
        EXPECT_FALSE(dialog.scroll(timeStepBarId, false, code, 50));
        EXPECT_TRUE(dialog.scroll(alphaBarId, true, code, 20));
    }
    for (int n = 0; n < stateCount; ++n) EXPECT_EQ(amplitude(n), amplitudes[n]) << n;
    EXPECT_EQ(BoundRunParameters.timeStep.load(), 0.05f);
    EXPECT_EQ(BoundRunParameters.alpha.load(), 1.2f);
    EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[3]), 69);
    EXPECT_EQ(dialog.scrollPos(timeStepBarId), 10);
    EXPECT_EQ(dialog.scrollPos(alphaBarId), 105);
    EXPECT_EQ(dialog.textChanges(alphaLabelId), alphaLabelChanges);
    EXPECT_EQ(dialog.textChanges(timeStepLabelId), stepLabelChanges);
    EXPECT_EQ(dialog.textChanges(amplitudeLabelIds[3]), rowLabelChanges);

    // A horizontal message from a control that is none of the panel's bars is not handled.
    EXPECT_FALSE(dialog.scroll(1006, false, scrollThumbPosition, 7));
    EXPECT_FALSE(dialog.command(3));
}

TEST_F(BoundPanel, AmplitudeBarFollowsArrowsAndDragsAndStopsAtItsEnds) {
    RecordingDialog dialog(boxPanel);
    dialog.init();
    const int bar = amplitudeBarIds[4];
    const int label = amplitudeLabelIds[4];
    ASSERT_EQ(dialog.scrollPos(bar), 42);

    EXPECT_TRUE(dialog.scroll(bar, false, scrollLineRight));
    EXPECT_EQ(amplitude(4), 42.0f / 200.0f);
    EXPECT_EQ(dialog.scrollPos(bar), 43);
    EXPECT_EQ(dialog.text(label), "0.21");
    EXPECT_TRUE(dialog.scroll(bar, false, scrollLineLeft));
    EXPECT_TRUE(dialog.scroll(bar, false, scrollLineLeft));
    EXPECT_EQ(amplitude(4), 40.0f / 200.0f);
    EXPECT_EQ(dialog.text(label), "0.20");

    // Dragging sets the amplitude as the thumb moves; the drag's final position at the same
    // place changes nothing more.
    dialog.scroll(bar, false, scrollThumbTrack, 120);
    EXPECT_EQ(amplitude(4), static_cast<float>(119 / 200.0));
    EXPECT_EQ(dialog.text(label), "0.60");  // 0.595 is stored just above it
    const int changes = dialog.textChanges(label);
    dialog.scroll(bar, false, scrollThumbPosition, 120);
    EXPECT_EQ(dialog.textChanges(label), changes);

    // The ends: 201 is 1.00, 1 is 0.00, and an arrow beyond them leaves the value.
    dialog.scroll(bar, false, scrollThumbPosition, 201);
    EXPECT_EQ(amplitude(4), 1.0f);
    const int atTop = dialog.textChanges(label);
    EXPECT_TRUE(dialog.scroll(bar, false, scrollLineRight));
    EXPECT_EQ(amplitude(4), 1.0f);
    EXPECT_EQ(dialog.scrollPos(bar), 201);
    EXPECT_EQ(dialog.textChanges(label), atTop);
    dialog.scroll(bar, false, scrollThumbPosition, 1);
    EXPECT_EQ(amplitude(4), 0.0f);
    EXPECT_EQ(dialog.text(label), "0.00");
    EXPECT_TRUE(dialog.scroll(bar, false, scrollLineLeft));
    EXPECT_EQ(amplitude(4), 0.0f);
    EXPECT_EQ(dialog.scrollPos(bar), 1);

    // Only the state whose bar moved changed.
    EXPECT_NEAR(amplitude(3), 0.34, 0.005);
    EXPECT_NEAR(amplitude(5), 0.11, 0.005);
}

TEST_F(BoundPanel, TimeStepBarArrowsStopAtTheEndsOfItsRange) {
    RecordingDialog dialog(boxPanel);
    dialog.init();
    EXPECT_TRUE(dialog.scroll(timeStepBarId, false, scrollLineRight));
    EXPECT_EQ(BoundRunParameters.timeStep.load(), 11.0f / 200.0f);
    EXPECT_EQ(dialog.text(timeStepLabelId), "0.055");

    EXPECT_TRUE(dialog.scroll(timeStepBarId, false, scrollThumbTrack, 100));
    EXPECT_EQ(BoundRunParameters.timeStep.load(), 0.5f);
    EXPECT_TRUE(dialog.scroll(timeStepBarId, false, scrollLineRight));
    EXPECT_EQ(BoundRunParameters.timeStep.load(), 0.5f);
    EXPECT_EQ(dialog.scrollPos(timeStepBarId), 100);
    EXPECT_EQ(dialog.text(timeStepLabelId), "0.500");

    EXPECT_TRUE(dialog.scroll(timeStepBarId, false, scrollThumbPosition, 1));
    EXPECT_TRUE(dialog.scroll(timeStepBarId, false, scrollLineLeft));
    EXPECT_EQ(BoundRunParameters.timeStep.load(), 0.005f);
    EXPECT_EQ(dialog.scrollPos(timeStepBarId), 1);
}

TEST_F(BoundPanel, AlphaBarRerunsThePresetAndResetsEveryAmplitudeBar) {
    RecordingDialog dialog(boxPanel);
    dialog.init();
    // A hand-set amplitude is discarded by the next Alpha movement.
    dialog.scroll(amplitudeBarIds[12], false, scrollThumbPosition, 180);
    ASSERT_EQ(amplitude(12), static_cast<float>(179 / 200.0));

    EXPECT_TRUE(dialog.scroll(alphaBarId, true, scrollLineDown));  // alpha shrinks by 1/80
    EXPECT_EQ(BoundRunParameters.alpha.load(), static_cast<float>(95 / 80.0));
    EXPECT_EQ(dialog.text(alphaLabelId), "1.19");
    EXPECT_EQ(dialog.scrollPos(alphaBarId), 106);
    EXPECT_NEAR(amplitude(0), std::exp(-1.1875 * 1.1875 / 2), 1e-6);
    EXPECT_LT(amplitude(12), 1e-3);
    EXPECT_EQ(dialog.text(amplitudeLabelIds[12]), "0.00");
    EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[12]), 1);
    EXPECT_EQ(barPosition[12], 1);
    EXPECT_EQ(appliedPosition[12], 1);
    // The bar ranges are not set again: a bar's range stays as opening set it.
    EXPECT_EQ(dialog.rangeMax(amplitudeBarIds[0]), 201);

    // The top of the Alpha bar is 2.5; an arrow beyond it leaves alpha but runs the preset again.
    EXPECT_TRUE(dialog.scroll(alphaBarId, true, scrollThumbPosition, 1));
    EXPECT_EQ(BoundRunParameters.alpha.load(), 2.5f);
    EXPECT_EQ(dialog.text(alphaLabelId), "2.50");
    const float coherentState6 = amplitude(6);
    dialog.scroll(amplitudeBarIds[6], false, scrollThumbPosition, 3);
    ASSERT_NE(amplitude(6), coherentState6);
    EXPECT_TRUE(dialog.scroll(alphaBarId, true, scrollLineUp));
    EXPECT_EQ(BoundRunParameters.alpha.load(), 2.5f);
    EXPECT_EQ(dialog.scrollPos(alphaBarId), 1);
    EXPECT_EQ(amplitude(6), coherentState6);
    EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[6]), 1 + static_cast<int>(200.0 * coherentState6));

    // The bottom is 0: only the ground state is left.
    dialog.scroll(alphaBarId, true, scrollThumbTrack, 201);
    EXPECT_TRUE(dialog.scroll(alphaBarId, true, scrollLineDown));
    EXPECT_EQ(BoundRunParameters.alpha.load(), 0.0f);
    EXPECT_EQ(dialog.text(alphaLabelId), "0.00");
    EXPECT_EQ(dialog.text(amplitudeLabelIds[0]), "1.00");
    EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[0]), 201);
}

TEST_F(BoundPanel, ThinWallBoxAlphaBarGivesTheEvenStatePacket) {
    RecordingDialog dialog(thinWallBoxPanel);
    dialog.init();
    EXPECT_NEAR(amplitude(1), 0.584, 0.001);  // opening still uses the coherent preset

    for (int position : {50, 1, 201}) {
        SCOPED_TRACE(position);
        dialog.scroll(amplitudeBarIds[7], false, scrollThumbPosition, 77);
        dialog.scroll(alphaBarId, true, scrollThumbPosition, position);
        EXPECT_EQ(BoundRunParameters.alpha.load(), static_cast<float>((201 - position) / 80.0));
        EXPECT_EQ(amplitude(8), 0.48f);
        EXPECT_EQ(amplitude(0), 0.012f);
        EXPECT_EQ(dialog.text(amplitudeLabelIds[8]), "0.48");
        EXPECT_EQ(dialog.text(amplitudeLabelIds[16]), "0.01");
        for (int n = 1; n < stateCount; n += 2) {
            EXPECT_EQ(amplitude(n), 0.0f) << n;
            EXPECT_EQ(dialog.text(amplitudeLabelIds[n]), "0.00") << n;
            EXPECT_EQ(dialog.scrollPos(amplitudeBarIds[n]), 1) << n;
        }
    }
}

TEST_F(BoundPanel, StartReleasesTheWaitingThreadAndStopWakesItWithTheStopAlreadySet) {
    // START: a thread waiting after its first frame goes on and does not see a stop.
    setFlag(RunFlags.awaitingStart, true);
    createStartEvent();
    bool firstRunStopped = true;
    std::thread waiting([&] { firstRunStopped = frameEndsRun(true); });
    RecordingDialog box(boxPanel);
    box.init();
    EXPECT_TRUE(box.command(commandCancel));
    waiting.join();
    EXPECT_FALSE(firstRunStopped);
    EXPECT_FALSE(isSet(RunFlags.awaitingStart));
    EXPECT_FALSE(box.ended());
    closeStartEvent();

    // STOP before START: the waiting thread wakes and finds stopRequested already set; the panel
    // pauses before it ends.
    setFlag(RunFlags.awaitingStart, true);
    createStartEvent();
    bool secondRunStopped = false;
    std::thread stopped([&] { secondRunStopped = frameEndsRun(true); });
    RecordingDialog morse(morsePanel);
    morse.init();
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(morse.command(commandOk));
    const auto pause = std::chrono::steady_clock::now() - before;
    stopped.join();
    EXPECT_TRUE(secondRunStopped);
    EXPECT_TRUE(isSet(RunFlags.stopRequested));
    EXPECT_FALSE(isSet(RunFlags.awaitingStart));
    EXPECT_GE(pause, std::chrono::milliseconds(90));
    EXPECT_TRUE(morse.ended());
    EXPECT_EQ(morse.result(), 1);
}

TEST_F(BoundPanel, HarmonicPanelHasNoStartAndItsStopLeavesTheStartFlagsAlone) {
    setFlag(RunFlags.awaitingStart, true);
    RecordingDialog dialog(harmonicPanel);
    dialog.init();
    EXPECT_FALSE(dialog.command(commandCancel));  // Esc does nothing here
    EXPECT_TRUE(isSet(RunFlags.awaitingStart));
    EXPECT_FALSE(dialog.ended());
    EXPECT_TRUE(dialog.command(commandOk));
    EXPECT_TRUE(isSet(RunFlags.stopRequested));
    EXPECT_TRUE(isSet(RunFlags.awaitingStart));
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), 1);
}

}  // namespace
}  // namespace mv
