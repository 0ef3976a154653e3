// The shared bound-state record from program start on, through a sequence of panels as a user
// would open them. This executable holds this one test only, so it sees the record untouched.
#include <gtest/gtest.h>

#include "bound/bound_panel.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_run_parameters.h"
#include "run/dialog_model.h"
#include "run/run_flags.h"

namespace mv {
namespace {

TEST(BoundRunParametersFromProgramStart, PanelsFindWhatThePreviousRunLeft) {
    run::setFlag(run::RunFlags.awaitingStart, false);  // no thread waits here; STOP need not pause
    {
        // The harmonic panel first after program start shows the start values as it finds them.
        run::DialogModel harmonic(bound::harmonicPanel);
        harmonic.init();
        EXPECT_EQ(harmonic.text(bound::alphaLabelId), "2.00");
        EXPECT_EQ(harmonic.scrollPos(bound::alphaBarId), 41);
        EXPECT_EQ(harmonic.text(bound::timeStepLabelId), "0.050");
        EXPECT_EQ(harmonic.scrollPos(bound::timeStepBarId), 10);
        const char* texts[states::stateCount] = {"0.12", "0.42", "0.57", "0.42", "0.15", "0.04", "0.01", "0.00", "0.00",
                                                 "0.00", "0.00", "0.00", "0.05", "0.17", "0.24", "0.14", "0.01"};
        // Truncation puts many of them one below: 0.12 is stored as 0.11999999..., so 24, not 25.
        const int positions[states::stateCount] = {24, 84, 114, 84, 31, 8, 3, 1, 1, 1, 1, 1, 11, 35, 48, 29, 2};
        for (int n = 0; n < states::stateCount; ++n) {
            EXPECT_EQ(harmonic.text(bound::amplitudeLabelIds[n]), texts[n]) << "state " << n;
            EXPECT_EQ(harmonic.scrollPos(bound::amplitudeBarIds[n]), positions[n]) << "state " << n;
        }
        // The user picks a faster time step and stops.
        harmonic.scroll(bound::timeStepBarId, false, platform::scrollThumbPosition, 20);
        harmonic.command(platform::commandOk);
    }
    {
        // The box panel starts with that time step, sets alpha 1.2 and its coherent state.
        run::DialogModel box(bound::boxPanel);
        box.init();
        EXPECT_EQ(box.text(bound::timeStepLabelId), "0.100");
        EXPECT_EQ(box.scrollPos(bound::timeStepBarId), 20);
        EXPECT_EQ(box.text(bound::alphaLabelId), "1.20");
        box.command(platform::commandOk);
    }
    {
        // The harmonic panel opened after the box finds the box's alpha and amplitudes.
        run::DialogModel harmonic(bound::harmonicPanel);
        harmonic.init();
        EXPECT_EQ(harmonic.text(bound::alphaLabelId), "1.20");
        EXPECT_EQ(harmonic.scrollPos(bound::alphaBarId), 105);
        EXPECT_EQ(harmonic.text(bound::amplitudeLabelIds[1]), "0.58");
        EXPECT_EQ(harmonic.text(bound::amplitudeLabelIds[2]), "0.50");
        EXPECT_EQ(harmonic.text(bound::amplitudeLabelIds[14]), "0.00");
        EXPECT_EQ(harmonic.text(bound::timeStepLabelId), "0.100");
    }
}

}  // namespace
}  // namespace mv
