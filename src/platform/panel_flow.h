// A control panel arranged for the height it is given. A panel is made of groups that belong
// together: the START/STOP row, each group box with what it holds, each bar with its captions.
// Groups whose rows overlap form a band, moved as one. Where the whole template fits the height,
// nothing moves; where it does not, the bands flow top to bottom into further columns to the
// right, each band whole, keeping the gaps between bands that share a column. Qt-free; both
// backends place the same controls at the same offsets.
#pragma once
#include <vector>

#include "platform/dialog_template.h"
#include "platform/geometry.h"

namespace mv::platform {

struct PanelFlow {
    Size size;                   // the arranged panel's client area, in dialog units
    std::vector<Point> offsets;  // each control's move, in dialog units, in template order
    int columns = 1;
};

// The bands of a template, top to bottom: each one's rectangle in dialog units and, for each
// control, the index of its band.
struct PanelBands {
    std::vector<Rect> bands;
    std::vector<int> bandOf;
};
PanelBands panelBands(const DialogTemplate& dialog);

// The template arranged to be at most `heightUnits` tall where its bands allow (a band taller than
// that stands alone in its column).
PanelFlow flowPanel(const DialogTemplate& dialog, int heightUnits);

// The template arranged to be at most `widthUnits` wide where its groups allow: a band wider than
// that is split into the groups that stand side by side in it (controls whose columns meet or
// nearly meet stay together, so a bar keeps its captions), stacked top to bottom at the band's
// left edge; the bands below move down. Narrow screens held upright scroll down, never sideways.
PanelFlow stackPanel(const DialogTemplate& dialog, int widthUnits);

}  // namespace mv::platform
