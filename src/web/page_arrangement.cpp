#include "web/page_arrangement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/dialog_units.h"
#include "platform/layout_scale.h"
#include "platform/picture_scale.h"

namespace mv::web {

using namespace platform;

namespace {

constexpr Size extent{pictureExtent.right, pictureExtent.bottom};

// Whole device pixels inside a CSS length (a hair of rounding tolerated).
int deviceFloor(double css, double ratio) { return std::max(0, static_cast<int>(std::floor(css * ratio + 1e-6))); }

Size scaledExtent(int eighths) {
    return Size{static_cast<int>(scaledLengthEighths(extent.cx, eighths)),
                static_cast<int>(scaledLengthEighths(extent.cy, eighths))};
}

bool fitsInto(Size picture, Size space) { return picture.cx <= space.cx && picture.cy <= space.cy; }

// Every distinct arrangement of the panel's groups, from the most columns to the template's own.
std::vector<PanelFlow> panelFlows(const DialogTemplate& panel) {
    std::vector<PanelFlow> flows;
    for (int height = 1;; ++height) {
        PanelFlow flow = flowPanel(panel, height);
        if (flows.empty() || flow.columns != flows.back().columns || flow.size.cx != flows.back().size.cx ||
            flow.size.cy != flows.back().size.cy) {
            flows.push_back(flow);
        }
        if (height >= panel.cy) break;
    }
    return flows;
}

struct Placed {
    PageArrangement arrangement;
    bool fits = false;     // the picture fits the space the panel leaves
    bool scrolls = false;  // the panel reaches below the viewport
};

int scaleOneEighths(double ratio) {
    const int steps = static_cast<int>(std::lround(8 * ratio / pictureScaleStepEighths));
    return std::clamp(steps * pictureScaleStepEighths, pictureScaleStepEighths, maximumPictureScaleEighths);
}

Placed place(const PageViewport& v, const DialogTemplate& panel, const PanelFlow& flow, bool below, bool scaleOne) {
    Placed p;
    PageArrangement& a = p.arrangement;
    a.below = below;
    a.flow = flow;
    const Size outer = panelPixels(panel, flow.size);
    a.panelWidth = outer.cx * panelZoom;
    a.panelHeight = outer.cy * panelZoom;
    const double pictureHeight = v.height - v.menuHeight;
    const Size space =
        below ? Size{deviceFloor(v.width, v.ratio), deviceFloor(pictureHeight, v.ratio)}
              : Size{deviceFloor(v.width - a.panelWidth - 2 * panelGap, v.ratio), deviceFloor(pictureHeight, v.ratio)};
    a.pictureEighths = scaleOne ? scaleOneEighths(v.ratio) : pictureScaleEighths(extent, space);
    a.pictureDevice = scaledExtent(a.pictureEighths);
    p.fits = fitsInto(a.pictureDevice, space);
    if (below) {
        a.panelLeft = panelGap;
        a.panelTop = v.menuHeight + a.pictureDevice.cy / v.ratio + panelGap;
    } else {
        a.panelLeft = a.pictureDevice.cx / v.ratio + panelGap;
        a.panelTop = v.menuHeight + pictureFrameTop * a.pictureEighths / 8.0 / v.ratio;
    }
    a.pageHeight = std::max(v.height, a.panelTop + a.panelHeight + (below ? panelGap : 0));
    p.scrolls = a.panelTop + a.panelHeight > v.height + 1e-6;
    return p;
}

// Beside the picture: a panel that fits the height before one that does not, then the larger
// picture, then fewer columns (the template's own look), then the shorter panel.
bool betterBeside(const Placed& a, const Placed& b) {
    if (a.fits != b.fits) return a.fits;
    if (a.scrolls != b.scrolls) return !a.scrolls;
    if (a.arrangement.pictureEighths != b.arrangement.pictureEighths) {
        return a.arrangement.pictureEighths > b.arrangement.pictureEighths;
    }
    if (a.arrangement.flow.columns != b.arrangement.flow.columns) {
        return a.arrangement.flow.columns < b.arrangement.flow.columns;
    }
    return a.arrangement.panelHeight < b.arrangement.panelHeight;
}

// Below the picture: a panel inside the viewport's width before a wider one, then the shorter.
bool betterBelow(const Placed& a, const Placed& b, double width) {
    const bool aInside = a.arrangement.panelWidth + 2 * panelGap <= width + 1e-6;
    const bool bInside = b.arrangement.panelWidth + 2 * panelGap <= width + 1e-6;
    if (aInside != bInside) return aInside;
    if (!aInside) return a.arrangement.panelWidth < b.arrangement.panelWidth;
    return a.arrangement.panelHeight < b.arrangement.panelHeight;
}

}  // namespace

Size panelPixels(const DialogTemplate& panel, Size units) {
    return Size{dialogUnitsToPixelsX(units.cx, panel.fontPoints) + 2,
                dialogUnitsToPixelsY(units.cy, panel.fontPoints) + 2};
}

PageArrangement arrangePage(const PageViewport& viewport, const DialogTemplate* panel, bool scaleOne) {
    PageViewport v = viewport;
    v.ratio = v.ratio > 0 ? v.ratio : 1.0;
    if (!panel || panel->centred) {
        Placed alone;
        PageArrangement& a = alone.arrangement;
        const Size space{deviceFloor(v.width, v.ratio), deviceFloor(v.height - v.menuHeight, v.ratio)};
        a.pictureEighths = scaleOne ? scaleOneEighths(v.ratio) : pictureScaleEighths(extent, space);
        a.pictureDevice = scaledExtent(a.pictureEighths);
        a.pageHeight = v.height;
        return a;
    }
    const std::vector<PanelFlow> flows = panelFlows(*panel);
    Placed beside = place(v, *panel, flows.back(), false, scaleOne);
    Placed below = place(v, *panel, flows.back(), true, scaleOne);
    for (const PanelFlow& flow : flows) {
        const Placed b = place(v, *panel, flow, false, scaleOne);
        if (betterBeside(b, beside)) beside = b;
        const Placed u = place(v, *panel, flow, true, scaleOne);
        if (betterBelow(u, below, v.width)) below = u;
    }
    // A viewport wider than tall keeps the panel beside the picture unless the picture does not fit
    // beside any arrangement of it (a small window): then below, as on a phone held upright.
    const bool wide = v.width >= v.height;
    return wide && beside.fits ? beside.arrangement : below.arrangement;
}

}  // namespace mv::web
