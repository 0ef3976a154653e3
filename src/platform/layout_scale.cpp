#include "platform/layout_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/dialog_units.h"

namespace mv::platform {

namespace {
// The space a small screen leaves to the client area: a title bar, the menu bar and a task bar.
constexpr Size smallScreen{1024, 600};
constexpr int smallScreenChrome = 64;

// Device pixels that `layout` pixels take at quarters / 4, rounded up.
long long scaledLength(int layout, int quarters) { return (static_cast<long long>(layout) * quarters + 3) / 4; }
}  // namespace

namespace {
std::span<const DialogTemplate* const> layoutDialogs;
}  // namespace

void setLayoutDialogs(std::span<const DialogTemplate* const> dialogs) { layoutDialogs = dialogs; }

Rect panelLayoutRect(int dialogId) {
    const DialogTemplate* t = nullptr;
    for (const DialogTemplate* d : layoutDialogs) {
        if (d && d->id == dialogId) t = d;
    }
    if (!t || t->centred) return Rect{};
    const int left = dialogUnitsToPixelsX(t->x), top = dialogUnitsToPixelsY(t->y);
    // A control panel's client area stands at the template's position, its one-pixel border
    // around it.
    return Rect{left - 1, top - 1, left + dialogUnitsToPixelsX(t->cx) + 1, top + dialogUnitsToPixelsY(t->cy) + 1};
}

Size layoutExtent() {
    Size s{pictureExtent.right, pictureExtent.bottom};
    for (const DialogTemplate* d : layoutDialogs) {
        if (!d) continue;
        const Rect r = panelLayoutRect(d->id);
        s.cx = std::max(s.cx, r.right);
        s.cy = std::max(s.cy, r.bottom);
    }
    return s;
}

int fittingScaleQuarters(Size layout, Size clientDevice, int minimumQuarters) {
    int quarters = std::max(minimumQuarters, 1);
    while (quarters < maximumScaleQuarters && scaledLength(layout.cx, quarters + 1) <= clientDevice.cx &&
           scaledLength(layout.cy, quarters + 1) <= clientDevice.cy) {
        ++quarters;
    }
    return quarters;
}

int minimumScaleQuarters(double devicePixelRatio) {
    // The small screen in device pixels, its window chrome in window pixels.
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const Size client{smallScreen.cx, smallScreen.cy - static_cast<int>(std::lround(smallScreenChrome * ratio))};
    const Size layout = layoutExtent();
    if (scaledLength(layout.cx, 1) > client.cx || scaledLength(layout.cy, 1) > client.cy) return 1;
    return fittingScaleQuarters(layout, client, 1);
}

int layoutScaleQuarters(Size clientDevice, double devicePixelRatio, int steps) {
    const int minimum = minimumScaleQuarters(devicePixelRatio);
    const int fitting = fittingScaleQuarters(layoutExtent(), clientDevice, minimum);
    return std::clamp(fitting + steps, minimum, maximumScaleQuarters);
}

}  // namespace mv::platform
