/*
 * Builds the control panels of the six bound-state Demonstrations from one shared list of
 * controls. A row macro writes the three controls of one amplitude row, a body macro strings the
 * rows together with the Alpha and Display Speed parts, and two arrays put the buttons in front of
 * that body. boundPanel then wraps an array in a template, so the six panels differ only in their
 * identifier and in having START.
 */
#include <cstddef>

#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace mv::resources {

namespace {
// Row 0 stands at 256 and each further row 13 units higher, so row 16 lands at 256 - 208 = 48;
// with controls 10 high that leaves 3 units between rows.
constexpr int rowY(int n) { return 256 - 13 * n; }

// Rows of the amplitude bars, bottom row state 0 up to state 16: bar, value label, number label.
#define MV_AMPLITUDE_ROW(n, numberText)                                                               \
    {platform::ControlKind::horizontalScrollBar, amplitudeBarIds[n], nullptr, 27, rowY(n), 133, 10},  \
        {platform::ControlKind::staticLeft, amplitudeLabelIds[n], "2.22", 163, rowY(n), 16, 10}, {    \
        platform::ControlKind::staticLeft, amplitudeNumberLabelIds[n], numberText, 13, rowY(n), 8, 10 \
    }

// Expands to 62 controls: the Amplitudes frame, 17 rows of three, three for Alpha and seven for
// Display Speed. No comma ends it, because the arrays write their own after the name.
#define MV_BOUND_PANEL_BODY                                                                                           \
    {platform::ControlKind::groupBoxRight, unaddressedId, "Amplitudes", 4, 34, 187, 238}, MV_AMPLITUDE_ROW(0, "0"),   \
        MV_AMPLITUDE_ROW(1, "1"), MV_AMPLITUDE_ROW(2, "2"), MV_AMPLITUDE_ROW(3, "3"), MV_AMPLITUDE_ROW(4, "4"),       \
        MV_AMPLITUDE_ROW(5, "5"), MV_AMPLITUDE_ROW(6, "6"), MV_AMPLITUDE_ROW(7, "7"), MV_AMPLITUDE_ROW(8, "8"),       \
        MV_AMPLITUDE_ROW(9, "9"), MV_AMPLITUDE_ROW(10, "10"), MV_AMPLITUDE_ROW(11, "11"), MV_AMPLITUDE_ROW(12, "12"), \
        MV_AMPLITUDE_ROW(13, "13"), MV_AMPLITUDE_ROW(14, "14"), MV_AMPLITUDE_ROW(15, "15"),                           \
        MV_AMPLITUDE_ROW(16, "16"), {platform::ControlKind::staticLeft, unaddressedId, "Alpha =", 39, 291, 25, 8},    \
        {platform::ControlKind::staticLeft, alphaLabelId, "2.00", 66, 291, 17, 8},                                    \
        {platform::ControlKind::verticalScrollBar, alphaBarId, nullptr, 19, 290, 12, 71},                             \
        {platform::ControlKind::groupBoxRight, unaddressedId, "Display Speed", 41, 364, 150, 38},                     \
        {platform::ControlKind::staticLeft, 1053, "slow", 52, 375, 15, 10},                                           \
        {platform::ControlKind::staticLeft, 1054, "fast", 119, 377, 15, 10},                                          \
        {platform::ControlKind::horizontalScrollBar, timeStepBarId, nullptr, 50, 386, 83, 10},                        \
        {platform::ControlKind::staticLeft, timeStepCaptionId, "dt =", 139, 386, 15, 10},                             \
        {platform::ControlKind::staticLeft, timeStepLabelId, "5.55", 155, 386, 16, 10}, {                             \
        platform::ControlKind::staticLeft, timeStepUnitId, "fs", 173, 386, 8, 10                                      \
    }

// The harmonic panel: no START, its animation runs at once.
const platform::ControlTemplate controlsWithoutStart[] = {
    {platform::ControlKind::defaultPushButton, stopButtonId, "STOP", 127, 14, 50, 14},
    MV_BOUND_PANEL_BODY,
};

// For the five Demonstrations whose catalogue entry sets waitsForStart; change that flag and the
// array chosen below together.
const platform::ControlTemplate controlsWithStart[] = {
    {platform::ControlKind::defaultPushButton, stopButtonId, "STOP", 127, 14, 50, 14},
    {platform::ControlKind::defaultPushButton, startButtonId, "START", 23, 15, 50, 14},
    MV_BOUND_PANEL_BODY,
};

#undef MV_BOUND_PANEL_BODY
#undef MV_AMPLITUDE_ROW

// Popups with a thin border and no caption at 480, 60 of the owner's client area, 198 x 409.
template <std::size_t N>
constexpr platform::DialogTemplate boundPanel(int id, const platform::ControlTemplate (&controls)[N]) {
    // N is deduced from the array, 63 controls without START and 64 with it, so the count follows
    // when a row is added. The template refers to the array, which therefore needs static storage.
    return {.id = id,
            .caption = nullptr,
            .fontFace = "MS Sans Serif",
            .fontPoints = 8,
            .x = 480,
            .y = 60,
            .cx = 198,
            .cy = 409,
            .centred = false,
            .controls = controls,
            .controlCount = static_cast<int>(N)};
}
}  // namespace

// At namespace scope const alone would keep these names local to this file; the extern
// declarations in dialogs.h let the dialog table link to them.
const platform::DialogTemplate harmonicDialogTemplate = boundPanel(harmonicDialogId, controlsWithoutStart);
const platform::DialogTemplate morseDialogTemplate = boundPanel(morseDialogId, controlsWithStart);
const platform::DialogTemplate morse2DialogTemplate = boundPanel(morse2DialogId, controlsWithStart);
const platform::DialogTemplate boxDialogTemplate = boundPanel(boxDialogId, controlsWithStart);
const platform::DialogTemplate doubleBoxDialogTemplate = boundPanel(doubleBoxDialogId, controlsWithStart);
const platform::DialogTemplate thinWallBoxDialogTemplate = boundPanel(thinWallBoxDialogId, controlsWithStart);

}  // namespace mv::resources
