/*
 * Holds the control panels of the bound-state Demonstrations as constant tables. One macro body
 * supplies the controls that all six panels share, two arrays put the push buttons before it, and
 * boundPanel wraps an array in a template that differs from the others only by its identifier and
 * its array.
 */
#include <cstddef>

#include "resources/dialogs.h"

namespace mv::resources {

namespace {
// Top edge of the row for state n. State 0 sits lowest at 256 and state 16 highest at 256 - 13 *
// 16 = 48, so both fit the group box, which spans 34 to 272. The step of 13 leaves a gap of 3
// between bars 10 high.
constexpr int rowY(int n) { return 256 - 13 * n; }

// Rows of the amplitude bars, bottom row state 0 up to state 16: bar, value label, number label.
#define MV_AMPLITUDE_ROW(n, bar, label, number, numberText)                                   \
    {platform::ControlKind::horizontalScrollBar, bar, nullptr, 27, rowY(n), 133, 10},                   \
        {platform::ControlKind::staticLeft, label, "2.22", 163, rowY(n), 16, 10},                      \
        {platform::ControlKind::staticLeft, number, numberText, 13, rowY(n), 8, 10}

// Has no comma after its last entry, so an array can use it like a single initialiser. The control
// identifiers follow no formula: row 2 has bar 1035 and value 1036, but row 3 has bar 1038 and
// value 1041. Hence each row spells out its three.
#define MV_BOUND_PANEL_BODY                                                                   \
    {platform::ControlKind::groupBoxRight, -1, "Amplitudes", 4, 34, 187, 238},                          \
        MV_AMPLITUDE_ROW(0, 1003, 1004, 1048, "0"), MV_AMPLITUDE_ROW(1, 1033, 1034, 1047, "1"), \
        MV_AMPLITUDE_ROW(2, 1035, 1036, 1046, "2"), MV_AMPLITUDE_ROW(3, 1038, 1041, 1045, "3"), \
        MV_AMPLITUDE_ROW(4, 1039, 1042, 1044, "4"), MV_AMPLITUDE_ROW(5, 1040, 1043, 1068, "5"), \
        MV_AMPLITUDE_ROW(6, 1056, 1057, 1067, "6"), MV_AMPLITUDE_ROW(7, 1058, 1061, 1066, "7"), \
        MV_AMPLITUDE_ROW(8, 1059, 1062, 1065, "8"), MV_AMPLITUDE_ROW(9, 1060, 1063, 1064, "9"), \
        MV_AMPLITUDE_ROW(10, 1069, 1071, 1074, "10"), MV_AMPLITUDE_ROW(11, 1070, 1072, 1073, "11"), \
        MV_AMPLITUDE_ROW(12, 1075, 1076, 1077, "12"), MV_AMPLITUDE_ROW(13, 1078, 1079, 1080, "13"), \
        MV_AMPLITUDE_ROW(14, 1081, 1083, 1086, "14"), MV_AMPLITUDE_ROW(15, 1082, 1084, 1085, "15"), \
        MV_AMPLITUDE_ROW(16, 1087, 1088, 1089, "16"),                                         \
        {platform::ControlKind::staticLeft, -1, "Alpha =", 39, 291, 25, 8},                             \
        {platform::ControlKind::staticLeft, 1006, "2.00", 66, 291, 17, 8},                              \
        {platform::ControlKind::verticalScrollBar, 1005, nullptr, 19, 290, 12, 71},                     \
        {platform::ControlKind::groupBoxRight, -1, "Display Speed", 41, 364, 150, 38},                  \
        {platform::ControlKind::staticLeft, 1053, "slow", 52, 375, 15, 10},                             \
        {platform::ControlKind::staticLeft, 1054, "fast", 119, 377, 15, 10},                            \
        {platform::ControlKind::horizontalScrollBar, 1049, nullptr, 50, 386, 83, 10},                   \
        {platform::ControlKind::staticLeft, 1051, "dt =", 139, 386, 15, 10},                            \
        {platform::ControlKind::staticLeft, 1050, "5.55", 155, 386, 16, 10},                            \
        {platform::ControlKind::staticLeft, 1052, "fs", 173, 386, 8, 10}

// The harmonic panel: no START, its animation runs at once.
const platform::ControlTemplate controlsWithoutStart[] = {
    {platform::ControlKind::defaultPushButton, 1, "STOP", 127, 14, 50, 14},
    MV_BOUND_PANEL_BODY,
};

// START has identifier 2 and STOP keeps 1, as in the panel without START.
const platform::ControlTemplate controlsWithStart[] = {
    {platform::ControlKind::defaultPushButton, 1, "STOP", 127, 14, 50, 14},
    {platform::ControlKind::defaultPushButton, 2, "START", 23, 15, 50, 14},
    MV_BOUND_PANEL_BODY,
};

#undef MV_BOUND_PANEL_BODY
#undef MV_AMPLITUDE_ROW

// Popups with a thin border and no caption at 480, 60 of the owner's client area, 198 x 409.
template <std::size_t N>
constexpr platform::DialogTemplate boundPanel(int id, const platform::ControlTemplate (&controls)[N]) {
    // N comes from the array's type, so controlCount follows the table when rows are added or
    // removed. The template stores only a pointer to the controls, so the array must have static
    // storage.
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

// The choice of array has to agree with waitsForStart in demonstrationCatalog: 108 belongs to the
// harmonic entry, which doesn't wait.
const platform::DialogTemplate dialog108 = boundPanel(108, controlsWithoutStart);
// This template and the four after it point to the same array, so a change to controlsWithStart
// shows in all five panels.
const platform::DialogTemplate dialog110 = boundPanel(110, controlsWithStart);
const platform::DialogTemplate dialog111 = boundPanel(111, controlsWithStart);
const platform::DialogTemplate dialog112 = boundPanel(112, controlsWithStart);
const platform::DialogTemplate dialog113 = boundPanel(113, controlsWithStart);
const platform::DialogTemplate dialog114 = boundPanel(114, controlsWithStart);

}  // namespace mv::resources
