#include "platform/window_arrangement.h"

#include <algorithm>
#include <cmath>

#include "platform/picture_scale.h"

namespace mv::platform {

namespace {

// The panel's one-pixel border on each side.
constexpr int border = 1;

int rounded(double v) { return static_cast<int>(std::lround(v)); }

// The panel's outer size in window pixels: its client area's units rounded to panel pixels, its
// border around them, at the window pixels per panel pixel (whole window pixels, outwards).
Size panelSize(const PanelFlow& flow, const WindowArrangement& a, double scale) {
    const auto outer = [scale](double pixels) { return static_cast<int>(std::ceil(pixels * scale - 1e-9)); };
    return Size{outer(rounded(flow.size.cx * a.unitX) + 2 * border),
                outer(rounded(flow.size.cy * a.unitY) + 2 * border)};
}

// Device pixels in a length of window pixels, whole pixels only.
int devicePixels(double windowPixels, double dpr) {
    return windowPixels <= 0 ? 0 : static_cast<int>(std::floor(windowPixels * dpr + 1e-9));
}

// Window pixels a length of device pixels covers, outwards.
int windowPixels(long long devicePixels, double dpr) {
    return static_cast<int>(std::ceil(static_cast<double>(devicePixels) / dpr - 1e-9));
}

// The picture's scale for a space of window pixels, and whether the picture fits it there.
void scaleFor(WindowArrangement& a, double spaceX, double spaceY, double dpr, int fixedEighths) {
    const Size extent{arrangedPictureExtent.right, arrangedPictureExtent.bottom};
    const Size space{devicePixels(spaceX, dpr), devicePixels(spaceY, dpr)};
    a.pictureScaleEighths = fixedEighths > 0 ? fixedEighths : pictureScaleEighths(extent, space);
    a.pictureFits = spaceX > 0 && spaceY > 0 && scaledLengthEighths(extent.cx, a.pictureScaleEighths) <= space.cx &&
                    scaledLengthEighths(extent.cy, a.pictureScaleEighths) <= space.cy;
}

void placePicture(WindowArrangement& a, double dpr) {
    const int e = a.pictureScaleEighths;
    a.pictureOrigin = Point{0, 0};
    a.picture = Rect{0, 0, windowPixels(scaledLengthEighths(arrangedPictureExtent.right, e), dpr),
                     windowPixels(scaledLengthEighths(arrangedPictureExtent.bottom, e), dpr)};
}

}  // namespace

int steppedZoomPercent(int percent, int direction) {
    if (direction == 0) return platformZoomPercent;
    const std::span<const int> steps(panelZoomSteps);
    if (direction > 0) {
        for (int s : steps)
            if (s > percent) return s;
        return steps.back();
    }
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if (*it < percent) return *it;
    return steps.front();
}

namespace {

// The plot frame's top at the picture's scale, in window pixels.
int frameTop(const WindowArrangement& a, double dpr) {
    return windowPixels(scaledLengthEighths(plotFrameTopLayout, a.pictureScaleEighths), dpr);
}

WindowArrangement besidePicture(WindowArrangement a, const ArrangementRequest& r, double dpr) {
    const Size client = r.client;
    const DialogTemplate& t = *r.panel;
    const double scale = r.panelPixelScale;
    // The width the panel leaves the picture, from the panel's own width (a fraction of a window
    // pixel where panel pixels are drawn larger).
    const auto placeScale = [&](const PanelFlow& flow) {
        const double panel = (rounded(flow.size.cx * a.unitX) + 2 * border) * scale;
        scaleFor(a, client.cx - panel - arrangementGap - r.edgeGap, client.cy, dpr, r.fixedScaleEighths);
    };
    // The panel as tall as the client area allows below the plot frame's top, which itself moves
    // with the picture's scale; a few rounds settle it.
    int top = 0;
    Size size;
    bool heightHeld = true;
    for (int round = 0; round < 3; ++round) {
        const double room = (client.cy - top) / scale - 2 * border;
        int units = std::max(1, static_cast<int>(std::floor(room / a.unitY)));
        a.flow = flowPanel(t, units);
        size = panelSize(a.flow, a, scale);
        // Panel pixels drawn at a fraction of a window pixel may round past the room by one.
        while (units > 1 && a.flow.size.cy <= units && size.cy > client.cy - top) {
            a.flow = flowPanel(t, --units);
            size = panelSize(a.flow, a, scale);
        }
        heightHeld = size.cy <= client.cy - top;
        placeScale(a.flow);
        const int frame = frameTop(a, dpr);
        // Higher than the flow was made for is always safe; lower takes another round, and
        // after the last one the panel stays where its flow fits.
        if (frame <= top) {
            top = frame;
            break;
        }
        if (round < 2) top = frame;
    }
    // A page scrolls to a panel taller than its viewport: where no arrangement of the groups both
    // fits the height and leaves the picture its room, the template's own (the narrowest) stands
    // beside the largest picture.
    if (r.scrolls && !(heightHeld && a.pictureFits)) {
        a.flow = flowPanel(t, t.cy);
        size = panelSize(a.flow, a, scale);
        placeScale(a.flow);
        top = frameTop(a, dpr);
    }
    placePicture(a, dpr);
    a.panel = Rect{a.picture.right + arrangementGap, top, a.picture.right + arrangementGap + size.cx, top + size.cy};
    return a;
}

WindowArrangement belowPicture(WindowArrangement a, const ArrangementRequest& r, double dpr) {
    const Size client = r.client;
    const DialogTemplate& t = *r.panel;
    const int width = client.cx - 2 * r.edgeGap;
    // The panel's groups flowed into as many columns as give the largest picture: fewest columns
    // first where several give the same, or on a page, which scrolls to the panel and leaves the
    // picture the whole client area, the shortest panel within the width.
    const int bands = static_cast<int>(panelBands(t).bands.size());
    bool found = false;
    int shortest = 0;
    for (int height = t.cy; height > 0; height -= 8) {
        const PanelFlow flow = flowPanel(t, height);
        const Size size = panelSize(flow, a, r.panelPixelScale);
        if (found && size.cx > width) break;
        WindowArrangement candidate = a;
        scaleFor(candidate, client.cx, r.scrolls ? client.cy : client.cy - size.cy - arrangementGap, dpr,
                 r.fixedScaleEighths);
        const bool better = candidate.pictureScaleEighths > a.pictureScaleEighths ||
                            (r.scrolls && candidate.pictureScaleEighths == a.pictureScaleEighths && size.cy < shortest);
        if (!found || better) {
            found = true;
            a.flow = flow;
            a.pictureScaleEighths = candidate.pictureScaleEighths;
            a.pictureFits = candidate.pictureFits;
            shortest = size.cy;
        }
        if (flow.columns >= bands) break;
    }
    // A panel wider than the client area even as its template stands (the two waves' wide, low
    // one on a phone held upright) stacks the groups that stand side by side in it instead, so
    // that nothing of it lies beyond the right edge.
    if (panelSize(a.flow, a, r.panelPixelScale).cx > width) {
        const double room = width / r.panelPixelScale - 2 * border;
        a.flow = stackPanel(t, std::max(1, static_cast<int>(std::floor(room / a.unitX))));
        if (!r.scrolls) {
            const Size stacked = panelSize(a.flow, a, r.panelPixelScale);
            scaleFor(a, client.cx, client.cy - stacked.cy - arrangementGap, dpr, r.fixedScaleEighths);
        }
    }
    a.panelBelow = true;
    placePicture(a, dpr);
    const Size size = panelSize(a.flow, a, r.panelPixelScale);
    const int left = r.edgeGap;
    a.panel =
        Rect{left, a.picture.bottom + arrangementGap, left + size.cx, a.picture.bottom + arrangementGap + size.cy};
    return a;
}

// The panel wholly inside the client area (with the gap kept at its edges below the picture).
bool inside(const WindowArrangement& a, const ArrangementRequest& r) {
    const int gap = a.panelBelow ? r.edgeGap : 0;
    return a.panel.right <= r.client.cx && a.panel.bottom + gap <= r.client.cy;
}

// The panel held by the client area: inside it, or on a page, which scrolls to it, below the
// picture or beside a picture that fits.
bool holds(const WindowArrangement& a, const ArrangementRequest& r) {
    if (r.scrolls) return a.panelBelow || a.pictureFits;
    return inside(a, r);
}

}  // namespace

WindowArrangement arrangeWindow(const ArrangementRequest& request) {
    WindowArrangement a;
    const double dpr = request.devicePixelRatio > 0 ? request.devicePixelRatio : 1.0;
    const double zoom = std::max(request.zoomPercent, 1) / 100.0;
    a.unitX = request.unitX * zoom;
    a.unitY = request.unitY * zoom;
    const Size client = request.client;
    if (!request.panel) {
        scaleFor(a, client.cx, client.cy, dpr, request.fixedScaleEighths);
        placePicture(a, dpr);
        return a;
    }
    // Beside the picture where the client area is wider than tall, below it where it is taller;
    // the other way where only that holds the whole panel, or where that holds it inside the
    // client area (a page not scrolling to it) and the picture is larger there (a wide, low
    // panel on a wide screen).
    const bool wide = client.cx >= client.cy + request.menuBarHeight;
    WindowArrangement first = wide ? besidePicture(a, request, dpr) : belowPicture(a, request, dpr);
    WindowArrangement second = wide ? belowPicture(a, request, dpr) : besidePicture(a, request, dpr);
    if (!holds(second, request)) return first;
    if (!holds(first, request)) return second;
    if (inside(second, request) && second.pictureScaleEighths > first.pictureScaleEighths) return second;
    // A page's panel below its picture scrolls into view; on a wide page it goes there only where
    // the picture, shrunk to leave it room, holds it as a window would and is larger so.
    if (request.scrolls && wide) {
        ArrangementRequest whole = request;
        whole.scrolls = false;
        WindowArrangement below = belowPicture(a, whole, dpr);
        if (inside(below, request) && below.pictureScaleEighths > first.pictureScaleEighths) return below;
    }
    return first;
}

Rect arrangedControlRect(const WindowArrangement& a, const ControlTemplate& c, Point offset) {
    const int x = c.x + offset.x, y = c.y + offset.y;
    const int left = rounded(x * a.unitX), top = rounded(y * a.unitY);
    return Rect{left, top, rounded((x + c.cx) * a.unitX), rounded((y + c.cy) * a.unitY)};
}

}  // namespace mv::platform
