// The layout scale: the fixed layout (the pictures with their axes, captions and time readouts,
// and the panels placed beside them) drawn as large as the client area allows. Scales are counted
// in quarters of a device pixel per layout pixel. Qt-free.
#pragma once
#include <span>

#include "platform/dialog_template.h"
#include "platform/geometry.h"

namespace mv::platform {

// Every picture's extent (captions and time readout included, and the numbers E shows: the level
// energies and the decimal time right of the time readout, which ends near 1005 for a time of
// five digits), in layout pixels from the client area's top-left corner. Within the panels'
// extent, so that the classic layout's extent is the panels'.
constexpr Rect pictureExtent{0, 0, 1016, 730};

// The dialogs whose panels belong to the layout (the window's own; set when it is created).
void setLayoutDialogs(std::span<const DialogTemplate* const> dialogs);

// The panel's rectangle in layout pixels at scale 1, border included (a panel placed relative to
// the client area), or an empty rectangle for a centred dialog or an unknown identifier.
Rect panelLayoutRect(int dialogId);

// The pictures and every panel together, from the client area's top-left corner.
Size layoutExtent();

// Largest and smallest scales the keys step to.
constexpr int maximumScaleQuarters = 32;

// The largest scale, in quarters, at which `layout` fits into a client area of clientDevice
// device pixels; never below minimumQuarters.
int fittingScaleQuarters(Size layout, Size clientDevice, int minimumQuarters);

// The smallest scale the layout is ever drawn at on a screen of this device-pixel ratio: the one
// that still fits the client area of a screen of 1024 x 600 device pixels (a window's title bar,
// menu bar and a task bar taken away), at least one quarter.
int minimumScaleQuarters(double devicePixelRatio);

// The scale for a client area: the fitting one moved by `steps` quarters (Ctrl+= and Ctrl+-),
// kept between the minimum and maximumScaleQuarters.
int layoutScaleQuarters(Size clientDevice, double devicePixelRatio, int steps);

}  // namespace mv::platform
