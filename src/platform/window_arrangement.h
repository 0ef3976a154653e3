// Where the picture and the running panel stand in the main window's client area, and how large
// each is. The two sizes are chosen separately: the panel at the size of the platform's own
// controls (its dialog font's units, stepped by the zoom keys), the picture at the largest sharp
// scale that fits the space the panel leaves. In a client area wider than tall the panel stands
// right of the picture, its top level with the plot frame's; in a taller one it stands below the
// picture; each the other way where that alone holds the whole panel, or gives a larger picture
// (the two waves' wide, low panel below the picture on a wide screen). The panel never covers the
// picture, its time readout or the numbers shown beside it. Qt-free: the desktop's window and the
// page (web/page_arrangement.h, which scrolls to a panel below its picture) both place with it.
#pragma once
#include <span>

#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/layout_scale.h"
#include "platform/panel_flow.h"

namespace mv::platform {

// The picture with everything it may show, in layout pixels from its top-left corner: the plot
// frame with its axis and captions, the time readout and, shown on request (key E), the level
// energies, the components' energies and the time with a decimal beside the readout (the page
// arranges the same extent).
constexpr Rect arrangedPictureExtent = pictureExtent;

// The highest plot frame's top row, in layout pixels (the bound states' frame): the panel beside
// the picture starts level with it.
constexpr int plotFrameTopLayout = 10;

// Window pixels between the picture and the panel, and kept free at the client area's far edges.
constexpr int arrangementGap = 8;

// The panel's sizes, in percent of the platform's own: Ctrl+= and Ctrl+- step through them.
constexpr int panelZoomSteps[] = {80, 90, 100, 110, 125, 150, 175, 200};
constexpr int platformZoomPercent = 100;
// The next step from `percent` in `direction` (+1 larger, -1 smaller; 0 the platform's size),
// kept at the first and the last step.
int steppedZoomPercent(int percent, int direction);

struct ArrangementRequest {
    Size client;                            // the client area, in window (logical) pixels
    double devicePixelRatio = 1.0;          // device pixels per window pixel
    const DialogTemplate* panel = nullptr;  // the panel to place; nullptr: the picture alone
    double unitX = 1.5, unitY = 1.625;      // window pixels per dialog unit at the platform's size
    int zoomPercent = platformZoomPercent;
    // Where the page differs from the desktop's window (the defaults are the window's):
    // window pixels per panel pixel, the panel's pixels being its units rounded at unitX, unitY
    // (the page draws them at 9/8, so that its 8-point font is 12 CSS pixels);
    double panelPixelScale = 1.0;
    // window pixels kept free between the panel and the client area's side edges;
    int edgeGap = 0;
    // the client area scrolls down (a page): a panel below the picture takes no height from it
    // and flows into the columns that make it shortest within the width, and one beside it that
    // does not fit the height keeps its template where that gives the picture more room;
    bool scrolls = false;
    // the picture at this scale whatever the space (the page's scale=1); 0: the largest that fits;
    int fixedScaleEighths = 0;
    // window pixels of a menu bar above the client area that belong to the screen's shape (the
    // page's: its viewport is what the person holds upright or sideways).
    double menuBarHeight = 0;
};

struct WindowArrangement {
    PanelFlow flow;                     // the panel's controls moved into columns where it needs them
    Rect panel;                         // the panel in window pixels, its one-pixel border included
    int pictureScaleEighths = 8;        // device pixels per layout pixel, in eighths
    Point pictureOrigin;                // the picture's top-left corner, in window pixels
    Rect picture;                       // the window pixels the picture covers (arrangedPictureExtent)
    bool panelBelow = false;            // below the picture rather than beside it
    double unitX = 1.5, unitY = 1.625;  // window pixels per dialog unit at the zoom
    bool pictureFits = true;            // the picture fits the space the panel leaves it
};

WindowArrangement arrangeWindow(const ArrangementRequest& request);

// A control of the arranged panel, in window pixels from the panel's client area (inside its
// border): its template rectangle moved by its flow offset, edges rounded to whole pixels so
// that controls side by side in the template stay side by side.
Rect arrangedControlRect(const WindowArrangement& arrangement, const ControlTemplate& control, Point offset);

}  // namespace mv::platform
