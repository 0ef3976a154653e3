// Where the page puts the picture and the panel. Two sizes, chosen separately: the panel takes CSS
// pixels (so the browser's zoom enlarges it, as it does every page's controls), its 8-point font
// drawn at 12 CSS pixels; the picture takes device pixels, at the largest scale that fits the
// space the panel leaves. Where the viewport is wider than tall the panel stands right of the
// picture, its top level with the plot frame's (below it only where the whole panel fits there
// without scrolling and the picture is larger so, as in a window); where it is taller than wide,
// below the picture, the page scrolling if it must. Where the panel's template does not fit the height, its groups
// flow into further columns. The decisions are the window's (platform/window_arrangement.h), the
// page's differences told in its request; this adapter turns them into CSS pixels. Plain C++:
// built on the desktop too, for its tests.
#pragma once
#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/panel_flow.h"
#include "platform/window_arrangement.h"

namespace mv::web {

// The viewport in CSS pixels, and the menu bar's height (it ends on a device pixel).
struct PageViewport {
    double width = 0, height = 0;
    double menuHeight = 22;
    double ratio = 1;  // device pixels per CSS pixel (the browser's zoom included)
};

// A panel's pixels (its template's, at the template's font) in CSS pixels: the panels' 8-point font
// is 10.67 template pixels, 12 CSS pixels at this zoom, the smallest text the page draws.
constexpr double panelZoom = 9.0 / 8.0;
// CSS pixels between the picture and the panel, and between the panel and the viewport's edges.
constexpr double panelGap = platform::arrangementGap;
// The plot frame's top edge in layout pixels, which the panel beside the picture is level with.
constexpr int pictureFrameTop = platform::plotFrameTopLayout;

struct PageArrangement {
    int pictureEighths = 8;                  // device pixels per layout pixel, in eighths
    platform::Size pictureDevice;            // the picture's extent at that scale, in device pixels
    bool below = false;                      // the panel below the picture (else right of it)
    double panelLeft = 0, panelTop = 0;      // the panel's outer box in CSS pixels
    double panelWidth = 0, panelHeight = 0;  // border included; 0 without a panel
    platform::PanelFlow flow;                // the moves of the panel's controls, in dialog units
    double pageHeight = 0;                   // CSS pixels the page needs; above the viewport's, it scrolls
};

// The panel's outer box in its template pixels (one-pixel border around the client area) for a
// client area of `units` dialog units.
platform::Size panelPixels(const platform::DialogTemplate& panel, platform::Size units);

// The arrangement for a viewport. `panel` is the template of the panel the picture makes room for
// (a centred dialog is not placed: it floats over the page); nullptr leaves the whole viewport to
// the picture. scaleOne: the picture at one layout pixel per CSS pixel (the nearest scale the
// picture is drawn at), wherever that puts it.
PageArrangement arrangePage(const PageViewport& viewport, const platform::DialogTemplate* panel, bool scaleOne);

}  // namespace mv::web
