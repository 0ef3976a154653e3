// The six bound-state panels on a recording dialog: what they show when they open, how their
// bars answer, and START and STOP.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "bound/bound_panel.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_panel_state.h"
#include "bound/bound_run_parameters.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"
#include "support/recording_dialog.h"

namespace mv {
namespace {

// Sends open, scroll and command messages to the panel procedures through a recording dialog, then
// checks that the shared run parameters, the labels, the bar positions and the panel's own bar
// state agree. Opening a panel comes first in each test, because it sets the bar ranges and,
// except on the harmonic panel, replaces alpha and the amplitudes. Bar positions are whole
// numbers: amplitude a sits at 1 + 200 a, time step dt at 200 dt and alpha at 201 - 80 alpha, with
// fractions cut off for the first two. The START and STOP test also runs a real second thread that
// waits in the run protocol.
float amplitude(int n) { return bound::BoundRunParameters.amplitude[n].load(); }

// Amplitudes that no preset produces, so a panel that leaves them alone is seen to.
void setDistinctAmplitudes() {
    for (int n = 0; n < states::stateCount; ++n) bound::BoundRunParameters.amplitude[n].store(0.0f);
    bound::BoundRunParameters.amplitude[2].store(0.57f);
    bound::BoundRunParameters.amplitude[5].store(1.0f);
    bound::BoundRunParameters.amplitude[9].store(0.015f);
}

// The run parameters and flags are global and outlive a test, so SetUp puts known values into them
// and TearDown lowers the flags again. TearDown also closes the start event after tests that never
// created one, and after a test that has already closed it.
class BoundPanel : public ::testing::Test {
protected:
    void SetUp() override {
        setDistinctAmplitudes();
        bound::BoundRunParameters.timeStep.store(0.05f);
        // Differs from the 2.50 and 1.20 that the other panels choose for themselves, so a panel
        // that shows 2.00 must have read the shared value.
        bound::BoundRunParameters.alpha.store(2.0f);
        run::setFlag(run::RunFlags.stopRequested, false);
        run::setFlag(run::RunFlags.awaitingStart, false);
    }
    void TearDown() override {
        run::closeStartEvent();
        run::setFlag(run::RunFlags.stopRequested, false);
        run::setFlag(run::RunFlags.awaitingStart, false);
    }
};

// What one panel must show right after opening. The time step is not listed because its expected
// value is the same for the six panels.
struct PanelCase {
    const char* name;
    platform::DialogProcedure procedure;
    // Compared as label text and also parsed as the number from which the expected coherent
    // amplitudes are computed.
    const char* alphaText;
    // Follows 201 - 80 alpha, so a larger alpha sits nearer the top: 2.50 gives 1, 2.00 gives 41
    // and 1.20 gives 105.
    int alphaPosition;
    // False means that opening must leave the amplitudes as they were; true means that it
    // overwrites them with the coherent preset.
    bool coherentOnOpen;
};

const PanelCase panelCases[] = {
    {"harmonic", bound::harmonicPanel, "2.00", 41, false},
    {"morse", bound::morsePanel, "2.50", 1, true},
    {"morse2", bound::morse2Panel, "1.20", 105, true},
    {"box", bound::boxPanel, "1.20", 105, true},
    {"double-box", bound::doubleBoxPanel, "1.20", 105, true},
    {"thin-wall-box", bound::thinWallBoxPanel, "1.20", 105, true},
};

TEST_F(BoundPanel, OpeningShowsTimeStepAlphaAndAmplitudesOfEachConfiguration) {
    for (const PanelCase& c : panelCases) {
        SCOPED_TRACE(c.name);
        // The previous panel in the loop may have replaced alpha and the amplitudes, so the known
        // values are stored again before the next one opens.
        SetUp();
        test::RecordingDialog dialog(c.procedure);
        EXPECT_TRUE(dialog.init());

        EXPECT_EQ(dialog.text(bound::timeStepLabelId), "0.050");
        EXPECT_EQ(dialog.rangeMin(bound::timeStepBarId), 1);
        EXPECT_EQ(dialog.rangeMax(bound::timeStepBarId), 100);
        // 200 * 0.05 = 10.
        EXPECT_EQ(dialog.scrollPos(bound::timeStepBarId), 10);
        EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 0.05f);  // never set on opening

        EXPECT_EQ(dialog.text(bound::alphaLabelId), c.alphaText);
        EXPECT_EQ(dialog.rangeMin(bound::alphaBarId), 1);
        EXPECT_EQ(dialog.rangeMax(bound::alphaBarId), 201);
        EXPECT_EQ(dialog.scrollPos(bound::alphaBarId), c.alphaPosition);

        if (c.coherentOnOpen) {
            // The coherent preset of the alpha shown: amplitudes fall off above exp(-a^2/2) a^n/sqrt(n!).
            const double a = std::stod(c.alphaText);
            for (int n = 0; n < states::stateCount; ++n) {
                // tgamma(n + 1) is n!, so this is the coherent-state formula in double precision,
                // evaluated for the alpha on the label.
                const double expected = std::exp(-a * a / 2) * std::pow(a, n) / std::sqrt(std::tgamma(n + 1.0));
                EXPECT_NEAR(amplitude(n), expected, 1e-6) << "state " << n;
            }
        } else {
            EXPECT_EQ(amplitude(2), 0.57f);
            EXPECT_EQ(amplitude(5), 1.0f);
        }
        for (int n = 0; n < states::stateCount; ++n) {
            // Truncated, not rounded, and computed in double from the stored float. An amplitude
            // just below a step therefore lands one position lower than its label suggests.
            const int expected = 1 + static_cast<int>(200.0 * amplitude(n));
            EXPECT_EQ(dialog.rangeMin(bound::amplitudeBarIds[n]), 1) << n;
            EXPECT_EQ(dialog.rangeMax(bound::amplitudeBarIds[n]), 201) << n;
            EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[n]), expected) << n;
            // The panel state keeps two positions for a bar, and after opening both must equal the
            // position shown.
            EXPECT_EQ(bound::panel_state::amplitudeBars[n].thumb, expected) << n;
            EXPECT_EQ(bound::panel_state::amplitudeBars[n].applied, expected) << n;
            EXPECT_FALSE(dialog.text(bound::amplitudeLabelIds[n]).empty()) << n;
        }
        if (!c.coherentOnOpen) {
            EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[2]), "0.57");
            EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[2]), 114);  // 0.57 is stored below 0.57
            EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[5]), "1.00");
            EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[5]), 201);
            // 0.015 is also stored slightly low, so the label rounds down to 0.01, and 200 times
            // the value truncates to 2, which gives position 3.
            EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[9]), "0.01");
            EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[9]), 3);
            EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[0]), "0.00");
            EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[0]), 1);
        }
    }
}

TEST_F(BoundPanel, BoxPanelShowsTheCoherentStateOfAlphaOnePointTwo) {
    test::RecordingDialog dialog(bound::boxPanel);
    dialog.init();
    EXPECT_EQ(dialog.text(bound::alphaLabelId), "1.20");
    EXPECT_EQ(dialog.scrollPos(bound::alphaBarId), 105);
    // Labels round while positions truncate. For n = 1 the amplitude is exp(-0.72) * 1.2 = 0.5841:
    // the label shows 0.58, and 116.8 is cut to 116, giving position 117.
    const char* texts[] = {"0.49", "0.58", "0.50", "0.34", "0.21", "0.11", "0.05", "0.02", "0.01"};
    const int positions[] = {98, 117, 100, 69, 42, 23, 11, 5, 3};
    for (int n = 0; n < states::stateCount; ++n) {
        SCOPED_TRACE(n);
        // From n = 9 on the amplitudes are too small to show: 0.0042 prints as 0.00, and 200 *
        // 0.0042 = 0.83 truncates to 0, the left end at position 1.
        EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[n]), n < 9 ? texts[n] : "0.00");
        EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[n]), n < 9 ? positions[n] : 1);
    }
}

TEST_F(BoundPanel, OpeningKeepsTheTimeStepLastChosen) {
    {
        test::RecordingDialog box(bound::boxPanel);
        box.init();
        EXPECT_TRUE(box.scroll(bound::timeStepBarId, false, platform::scrollThumbPosition, 37));
        // 37 / 200 = 0.185. Opening the next panel turns the stored value back into position 37.
        EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 0.185f);
        box.command(platform::commandOk);
    }
    test::RecordingDialog morse(bound::morsePanel);
    morse.init();
    EXPECT_EQ(morse.text(bound::timeStepLabelId), "0.185");
    EXPECT_EQ(morse.scrollPos(bound::timeStepBarId), 37);

    // 0.005 is stored just below 0.005: its position computes as 0, the thumb sits at the left end.
    bound::BoundRunParameters.timeStep.store(0.005f);
    test::RecordingDialog harmonic(bound::harmonicPanel);
    harmonic.init();
    EXPECT_EQ(harmonic.text(bound::timeStepLabelId), "0.005");
    // The dialog records both the position asked for and the one the bar takes; the range starts
    // at 1, so 0 ends up as 1.
    EXPECT_EQ(harmonic.requestedPos(bound::timeStepBarId), 0);
    EXPECT_EQ(harmonic.scrollPos(bound::timeStepBarId), 1);
}

TEST_F(BoundPanel, TroughClicksAndOtherCodesChangeNothing) {
    test::RecordingDialog dialog(bound::boxPanel);
    dialog.init();
    float amplitudes[states::stateCount];
    for (int n = 0; n < states::stateCount; ++n) amplitudes[n] = amplitude(n);
    // Taken after opening, which writes the labels itself, so the later comparison covers only the
    // scroll messages sent below.
    const int alphaLabelChanges = dialog.textChanges(bound::alphaLabelId);
    const int stepLabelChanges = dialog.textChanges(bound::timeStepLabelId);
    const int rowLabelChanges = dialog.textChanges(bound::amplitudeLabelIds[3]);

    for (int code : {platform::scrollPageLeft, platform::scrollPageRight, platform::scrollLeft, platform::scrollRight,
                     platform::scrollEnd}) {
        SCOPED_TRACE(code);
        // The positions sent along, 150, 50 and 20, differ from the current ones, so a panel that
        // acted on them would be noticed. The return values differ too: the amplitude and alpha
        // bars report these codes as handled, the time step bar does not.
        EXPECT_TRUE(dialog.scroll(bound::amplitudeBarIds[3], false, code, 150));
        EXPECT_FALSE(dialog.scroll(bound::timeStepBarId, false, code, 50));
        EXPECT_TRUE(dialog.scroll(bound::alphaBarId, true, code, 20));
    }
    for (int n = 0; n < states::stateCount; ++n) EXPECT_EQ(amplitude(n), amplitudes[n]) << n;
    EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 0.05f);
    EXPECT_EQ(bound::BoundRunParameters.alpha.load(), 1.2f);
    EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[3]), 69);
    EXPECT_EQ(dialog.scrollPos(bound::timeStepBarId), 10);
    EXPECT_EQ(dialog.scrollPos(bound::alphaBarId), 105);
    EXPECT_EQ(dialog.textChanges(bound::alphaLabelId), alphaLabelChanges);
    EXPECT_EQ(dialog.textChanges(bound::timeStepLabelId), stepLabelChanges);
    EXPECT_EQ(dialog.textChanges(bound::amplitudeLabelIds[3]), rowLabelChanges);

    // A horizontal message from a control that is none of the panel's bars is not handled.
    EXPECT_FALSE(dialog.scroll(bound::alphaLabelId, false, platform::scrollThumbPosition, 7));
    EXPECT_FALSE(dialog.command(3));
}

TEST_F(BoundPanel, AmplitudeBarFollowsArrowsAndDragsAndStopsAtItsEnds) {
    test::RecordingDialog dialog(bound::boxPanel);
    dialog.init();
    const int bar = bound::amplitudeBarIds[4];
    const int label = bound::amplitudeLabelIds[4];
    ASSERT_EQ(dialog.scrollPos(bar), 42);

    EXPECT_TRUE(dialog.scroll(bar, false, platform::scrollLineRight));
    // The preset left 0.206 at position 42. The arrow moves to 43 and the amplitude becomes (43 -
    // 1) / 200 = 0.21, so the first movement also snaps the value to the bar's steps of 0.005.
    EXPECT_EQ(amplitude(4), 42.0f / 200.0f);
    EXPECT_EQ(dialog.scrollPos(bar), 43);
    EXPECT_EQ(dialog.text(label), "0.21");
    EXPECT_TRUE(dialog.scroll(bar, false, platform::scrollLineLeft));
    EXPECT_TRUE(dialog.scroll(bar, false, platform::scrollLineLeft));
    // Two steps left lead from 43 to 41, hence 40 / 200.
    EXPECT_EQ(amplitude(4), 40.0f / 200.0f);
    EXPECT_EQ(dialog.text(label), "0.20");

    // Dragging sets the amplitude as the thumb moves; the drag's final position at the same
    // place changes nothing more.
    dialog.scroll(bar, false, platform::scrollThumbTrack, 120);
    EXPECT_EQ(amplitude(4), static_cast<float>(119 / 200.0));
    EXPECT_EQ(dialog.text(label), "0.60");  // 0.595 is stored just above it
    // The track message has already applied position 120, so the final message for the same
    // position must not touch the label again.
    const int changes = dialog.textChanges(label);
    dialog.scroll(bar, false, platform::scrollThumbPosition, 120);
    EXPECT_EQ(dialog.textChanges(label), changes);

    // The ends: 201 is 1.00, 1 is 0.00, and an arrow beyond them leaves the value.
    dialog.scroll(bar, false, platform::scrollThumbPosition, 201);
    EXPECT_EQ(amplitude(4), 1.0f);
    const int atTop = dialog.textChanges(label);
    EXPECT_TRUE(dialog.scroll(bar, false, platform::scrollLineRight));
    EXPECT_EQ(amplitude(4), 1.0f);
    EXPECT_EQ(dialog.scrollPos(bar), 201);
    EXPECT_EQ(dialog.textChanges(label), atTop);
    dialog.scroll(bar, false, platform::scrollThumbPosition, 1);
    EXPECT_EQ(amplitude(4), 0.0f);
    EXPECT_EQ(dialog.text(label), "0.00");
    EXPECT_TRUE(dialog.scroll(bar, false, platform::scrollLineLeft));
    EXPECT_EQ(amplitude(4), 0.0f);
    EXPECT_EQ(dialog.scrollPos(bar), 1);

    // Only the state whose bar moved changed.
    EXPECT_NEAR(amplitude(3), 0.34, 0.005);
    EXPECT_NEAR(amplitude(5), 0.11, 0.005);
}

TEST_F(BoundPanel, TimeStepBarArrowsStopAtTheEndsOfItsRange) {
    test::RecordingDialog dialog(bound::boxPanel);
    dialog.init();
    EXPECT_TRUE(dialog.scroll(bound::timeStepBarId, false, platform::scrollLineRight));
    // The time step has no offset of one, unlike the amplitudes: position 11 is 11 / 200 = 0.055.
    // The lowest position, 1, is thus 0.005, and the bar cannot set a step of zero.
    EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 11.0f / 200.0f);
    EXPECT_EQ(dialog.text(bound::timeStepLabelId), "0.055");

    EXPECT_TRUE(dialog.scroll(bound::timeStepBarId, false, platform::scrollThumbTrack, 100));
    EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 0.5f);
    EXPECT_TRUE(dialog.scroll(bound::timeStepBarId, false, platform::scrollLineRight));
    EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 0.5f);
    EXPECT_EQ(dialog.scrollPos(bound::timeStepBarId), 100);
    EXPECT_EQ(dialog.text(bound::timeStepLabelId), "0.500");

    EXPECT_TRUE(dialog.scroll(bound::timeStepBarId, false, platform::scrollThumbPosition, 1));
    EXPECT_TRUE(dialog.scroll(bound::timeStepBarId, false, platform::scrollLineLeft));
    EXPECT_EQ(bound::BoundRunParameters.timeStep.load(), 0.005f);
    EXPECT_EQ(dialog.scrollPos(bound::timeStepBarId), 1);
}

TEST_F(BoundPanel, AlphaBarRerunsThePresetAndResetsEveryAmplitudeBar) {
    test::RecordingDialog dialog(bound::boxPanel);
    dialog.init();
    // A hand-set amplitude is discarded by the next Alpha movement.
    dialog.scroll(bound::amplitudeBarIds[12], false, platform::scrollThumbPosition, 180);
    ASSERT_EQ(amplitude(12), static_cast<float>(179 / 200.0));

    EXPECT_TRUE(dialog.scroll(bound::alphaBarId, true, platform::scrollLineDown));  // alpha shrinks by 1/80
    // The bar moves from 105 to 106, and (201 - 106) / 80 = 95 / 80 = 1.1875, shown as 1.19.
    EXPECT_EQ(bound::BoundRunParameters.alpha.load(), static_cast<float>(95 / 80.0));
    EXPECT_EQ(dialog.text(bound::alphaLabelId), "1.19");
    EXPECT_EQ(dialog.scrollPos(bound::alphaBarId), 106);
    EXPECT_NEAR(amplitude(0), std::exp(-1.1875 * 1.1875 / 2), 1e-6);
    EXPECT_LT(amplitude(12), 1e-3);
    EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[12]), "0.00");
    EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[12]), 1);
    EXPECT_EQ(bound::panel_state::amplitudeBars[12].thumb, 1);
    EXPECT_EQ(bound::panel_state::amplitudeBars[12].applied, 1);
    // The bar ranges are not set again: a bar's range stays as opening set it.
    EXPECT_EQ(dialog.rangeMax(bound::amplitudeBarIds[0]), 201);

    // The top of the Alpha bar is 2.5; an arrow beyond it leaves alpha but runs the preset again.
    EXPECT_TRUE(dialog.scroll(bound::alphaBarId, true, platform::scrollThumbPosition, 1));
    EXPECT_EQ(bound::BoundRunParameters.alpha.load(), 2.5f);
    EXPECT_EQ(dialog.text(bound::alphaLabelId), "2.50");
    // Kept for an exact comparison: running the preset again with the same alpha must give the
    // identical float.
    const float coherentState6 = amplitude(6);
    dialog.scroll(bound::amplitudeBarIds[6], false, platform::scrollThumbPosition, 3);
    // Position 3 means 0.01. Without a real change here, the check after the arrow could pass even
    // if the preset did not run.
    ASSERT_NE(amplitude(6), coherentState6);
    EXPECT_TRUE(dialog.scroll(bound::alphaBarId, true, platform::scrollLineUp));
    EXPECT_EQ(bound::BoundRunParameters.alpha.load(), 2.5f);
    EXPECT_EQ(dialog.scrollPos(bound::alphaBarId), 1);
    EXPECT_EQ(amplitude(6), coherentState6);
    EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[6]), 1 + static_cast<int>(200.0 * coherentState6));

    // The bottom is 0: only the ground state is left.
    dialog.scroll(bound::alphaBarId, true, platform::scrollThumbTrack, 201);
    EXPECT_TRUE(dialog.scroll(bound::alphaBarId, true, platform::scrollLineDown));
    EXPECT_EQ(bound::BoundRunParameters.alpha.load(), 0.0f);
    EXPECT_EQ(dialog.text(bound::alphaLabelId), "0.00");
    EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[0]), "1.00");
    EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[0]), 201);
}

TEST_F(BoundPanel, ThinWallBoxAlphaBarGivesTheEvenStatePacket) {
    test::RecordingDialog dialog(bound::thinWallBoxPanel);
    dialog.init();
    EXPECT_NEAR(amplitude(1), 0.584, 0.001);  // opening still uses the coherent preset

    // A middle position and both ends, giving alpha 1.8875, 2.5 and 0. The amplitudes checked
    // below must come out the same for the three, since this packet does not depend on alpha.
    for (int position : {50, 1, 201}) {
        SCOPED_TRACE(position);
        // Gives an odd state the amplitude 76 / 200 = 0.38 first, so that its return to zero shows
        // the packet was written again.
        dialog.scroll(bound::amplitudeBarIds[7], false, platform::scrollThumbPosition, 77);
        dialog.scroll(bound::alphaBarId, true, platform::scrollThumbPosition, position);
        EXPECT_EQ(bound::BoundRunParameters.alpha.load(), static_cast<float>((201 - position) / 80.0));
        EXPECT_EQ(amplitude(8), 0.48f);
        EXPECT_EQ(amplitude(0), 0.012f);
        EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[8]), "0.48");
        EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[16]), "0.01");
        for (int n = 1; n < states::stateCount; n += 2) {
            EXPECT_EQ(amplitude(n), 0.0f) << n;
            EXPECT_EQ(dialog.text(bound::amplitudeLabelIds[n]), "0.00") << n;
            EXPECT_EQ(dialog.scrollPos(bound::amplitudeBarIds[n]), 1) << n;
        }
    }
}

TEST_F(BoundPanel, StartReleasesTheWaitingThreadAndStopWakesItWithTheStopAlreadySet) {
    // START: a thread waiting after its first frame goes on and does not see a stop.
    run::setFlag(run::RunFlags.awaitingStart, true);
    // The flag and the event must be in place before the thread starts, because it waits on them
    // as soon as it runs.
    run::createStartEvent();
    // Starts as the opposite of the expected result, so the check passes only if the thread has
    // written it. The second half does the same with false.
    bool firstRunStopped = true;
    std::thread waiting([&] { firstRunStopped = run::frameEndsRun(true); });
    test::RecordingDialog box(bound::boxPanel);
    box.init();
    EXPECT_TRUE(box.command(platform::commandCancel));
    // The join shows that START woke the thread, and it must come before the plain bool is read,
    // which is not atomic.
    waiting.join();
    EXPECT_FALSE(firstRunStopped);
    EXPECT_FALSE(run::isSet(run::RunFlags.awaitingStart));
    // START leaves the panel open; only STOP ends it.
    EXPECT_FALSE(box.ended());
    run::closeStartEvent();

    // STOP before START: the waiting thread wakes and finds stopRequested already set; the panel
    // pauses before it ends.
    run::setFlag(run::RunFlags.awaitingStart, true);
    run::createStartEvent();
    bool secondRunStopped = false;
    std::thread stopped([&] { secondRunStopped = run::frameEndsRun(true); });
    test::RecordingDialog morse(bound::morsePanel);
    morse.init();
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(morse.command(platform::commandOk));
    // Measured before the join, so the time covers only the panel's handling of STOP and not the
    // end of the thread.
    const auto pause = std::chrono::steady_clock::now() - before;
    stopped.join();
    // This holds only if the panel sets stopRequested before it wakes the thread. In the other
    // order the thread could look at the flag too early and carry on.
    EXPECT_TRUE(secondRunStopped);
    EXPECT_TRUE(run::isSet(run::RunFlags.stopRequested));
    EXPECT_FALSE(run::isSet(run::RunFlags.awaitingStart));
    EXPECT_GE(pause, std::chrono::milliseconds(90));
    EXPECT_TRUE(morse.ended());
    EXPECT_EQ(morse.result(), 1);
}

TEST_F(BoundPanel, HarmonicPanelHasNoStartAndItsStopLeavesTheStartFlagsAlone) {
    // Raised on purpose although no thread waits and no event exists: a panel that handled START,
    // or cleared the flag on STOP, would lower it.
    run::setFlag(run::RunFlags.awaitingStart, true);
    test::RecordingDialog dialog(bound::harmonicPanel);
    dialog.init();
    EXPECT_FALSE(dialog.command(platform::commandCancel));  // Esc does nothing here
    EXPECT_TRUE(run::isSet(run::RunFlags.awaitingStart));
    EXPECT_FALSE(dialog.ended());
    EXPECT_TRUE(dialog.command(platform::commandOk));
    EXPECT_TRUE(run::isSet(run::RunFlags.stopRequested));
    EXPECT_TRUE(run::isSet(run::RunFlags.awaitingStart));
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), 1);
}

}  // namespace
}  // namespace mv
