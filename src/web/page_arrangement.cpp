#include "web/page_arrangement.h"

#include <algorithm>
#include <cmath>

#include "platform/dialog_units.h"
#include "platform/picture_scale.h"
#include "platform/window_arrangement.h"

namespace mv::web {

using namespace platform;

namespace {

constexpr Size extent{arrangedPictureExtent.right, arrangedPictureExtent.bottom};

Size scaledExtent(int eighths) {
    return Size{static_cast<int>(scaledLengthEighths(extent.cx, eighths)),
                static_cast<int>(scaledLengthEighths(extent.cy, eighths))};
}

// The picture's scale nearest one layout pixel per CSS pixel.
int scaleOneEighths(double ratio) {
    const int steps = static_cast<int>(std::lround(8 * ratio / pictureScaleStepEighths));
    return std::clamp(steps * pictureScaleStepEighths, pictureScaleStepEighths, maximumPictureScaleEighths);
}

// Whole CSS pixels inside a length (a hair of rounding tolerated): the arrangement decides in
// whole pixels, never giving the picture or the panel more room than the viewport has.
int cssFloor(double css) { return std::max(0, static_cast<int>(std::floor(css + 1e-6))); }

}  // namespace

Size panelPixels(const DialogTemplate& panel, Size units) {
    return Size{dialogUnitsToPixelsX(units.cx, panel.fontPoints) + 2,
                dialogUnitsToPixelsY(units.cy, panel.fontPoints) + 2};
}

PageArrangement arrangePage(const PageViewport& viewport, const DialogTemplate* panel, bool scaleOne) {
    PageViewport v = viewport;
    v.ratio = v.ratio > 0 ? v.ratio : 1.0;
    // The window's arrangement in CSS pixels below the menu bar: the panel's pixels those of its
    // template at the page's zoom, the client area scrolling down to a panel below the picture.
    if (panel && panel->centred) panel = nullptr;  // a centred dialog floats over the page
    ArrangementRequest request;
    request.client = Size{cssFloor(v.width), cssFloor(v.height - v.menuHeight)};
    request.devicePixelRatio = v.ratio;
    request.panel = panel;
    if (panel) {
        // Template pixels per dialog unit at the panel's font (dialog_units.h).
        request.unitX = 6.0 * panel->fontPoints / (4 * 8);
        request.unitY = 13.0 * panel->fontPoints / (8 * 8);
    }
    request.panelPixelScale = panelZoom;
    request.edgeGap = arrangementGap;
    request.scrolls = true;
    request.fixedScaleEighths = scaleOne ? scaleOneEighths(v.ratio) : 0;
    request.menuBarHeight = v.menuHeight;
    const WindowArrangement window = arrangeWindow(request);

    // Placed to the fraction of a CSS pixel where the picture's device pixels end.
    PageArrangement a;
    a.pictureEighths = window.pictureScaleEighths;
    a.pictureDevice = scaledExtent(a.pictureEighths);
    a.pageHeight = v.height;
    if (!panel) return a;
    a.below = window.panelBelow;
    a.flow = window.flow;
    const Size outer = panelPixels(*panel, a.flow.size);
    a.panelWidth = outer.cx * panelZoom;
    a.panelHeight = outer.cy * panelZoom;
    if (a.below) {
        a.panelLeft = panelGap;
        a.panelTop = v.menuHeight + a.pictureDevice.cy / v.ratio + panelGap;
    } else {
        a.panelLeft = a.pictureDevice.cx / v.ratio + panelGap;
        a.panelTop = v.menuHeight + pictureFrameTop * a.pictureEighths / 8.0 / v.ratio;
    }
    a.pageHeight = std::max(v.height, a.panelTop + a.panelHeight + (a.below ? panelGap : 0));
    return a;
}

}  // namespace mv::web
