#include "platform/window_arrangement.h"

#include <algorithm>
#include <cmath>

#include "platform/picture_scale.h"

namespace mv::platform {

namespace {

// The panel's one-pixel border on each side.
constexpr int border = 1;

int rounded(double v) { return static_cast<int>(std::lround(v)); }

Size panelSize(const PanelFlow& flow, double ux, double uy) {
    return Size{rounded(flow.size.cx * ux) + 2 * border, rounded(flow.size.cy * uy) + 2 * border};
}

// Device pixels in a length of window pixels, whole pixels only.
int devicePixels(int windowPixels, double dpr) {
    return windowPixels <= 0 ? 0 : static_cast<int>(std::floor(windowPixels * dpr + 1e-9));
}

// Window pixels a length of device pixels covers, outwards.
int windowPixels(long long devicePixels, double dpr) {
    return static_cast<int>(std::ceil(static_cast<double>(devicePixels) / dpr - 1e-9));
}

int scaleFor(Size spaceWindow, double dpr) {
    const Size extent{arrangedPictureExtent.right, arrangedPictureExtent.bottom};
    return pictureScaleEighths(extent, Size{devicePixels(spaceWindow.cx, dpr), devicePixels(spaceWindow.cy, dpr)});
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

WindowArrangement besidePicture(WindowArrangement a, Size client, double dpr, const DialogTemplate& t) {
    // The panel as tall as the client area allows below the plot frame's top, which itself moves
    // with the picture's scale; a few rounds settle it.
    int top = 0;
    Size size;
    for (int round = 0; round < 3; ++round) {
        const int room = client.cy - top - 2 * border;
        a.flow = flowPanel(t, std::max(1, static_cast<int>(std::floor(room / a.unitY))));
        size = panelSize(a.flow, a.unitX, a.unitY);
        a.pictureScaleEighths = scaleFor(Size{client.cx - size.cx - arrangementGap, client.cy}, dpr);
        const int frameTop = windowPixels(scaledLengthEighths(plotFrameTopLayout, a.pictureScaleEighths), dpr);
        // Higher than the flow was made for is always safe; lower takes another round, and
        // after the last one the panel stays where its flow fits.
        if (frameTop <= top) {
            top = frameTop;
            break;
        }
        if (round < 2) top = frameTop;
    }
    placePicture(a, dpr);
    a.panel = Rect{a.picture.right + arrangementGap, top, a.picture.right + arrangementGap + size.cx, top + size.cy};
    return a;
}

WindowArrangement belowPicture(WindowArrangement a, Size client, double dpr, const DialogTemplate& t) {
    // The panel's groups flowed into as many columns as give the largest picture, fewest
    // columns first where several give the same.
    const int bands = static_cast<int>(panelBands(t).bands.size());
    bool found = false;
    for (int height = t.cy; height > 0; height -= 8) {
        const PanelFlow flow = flowPanel(t, height);
        const Size size = panelSize(flow, a.unitX, a.unitY);
        if (found && size.cx > client.cx) break;
        const int eighths = scaleFor(Size{client.cx, client.cy - size.cy - arrangementGap}, dpr);
        if (!found || eighths > a.pictureScaleEighths) {
            found = true;
            a.flow = flow;
            a.pictureScaleEighths = eighths;
        }
        if (flow.columns >= bands) break;
    }
    a.panelBelow = true;
    placePicture(a, dpr);
    const Size size = panelSize(a.flow, a.unitX, a.unitY);
    a.panel = Rect{0, a.picture.bottom + arrangementGap, size.cx, a.picture.bottom + arrangementGap + size.cy};
    return a;
}

bool fits(const WindowArrangement& a, Size client) { return a.panel.right <= client.cx && a.panel.bottom <= client.cy; }

}  // namespace

WindowArrangement arrangeWindow(const ArrangementRequest& request) {
    WindowArrangement a;
    const double dpr = request.devicePixelRatio > 0 ? request.devicePixelRatio : 1.0;
    const double zoom = std::max(request.zoomPercent, 1) / 100.0;
    a.unitX = request.unitX * zoom;
    a.unitY = request.unitY * zoom;
    const Size client = request.client;
    if (!request.panel) {
        a.pictureScaleEighths = scaleFor(client, dpr);
        placePicture(a, dpr);
        return a;
    }
    // Beside the picture where the client area is wider than tall, below it where it is taller;
    // the other way where that holds the whole panel and the picture is larger there (a wide,
    // low panel on a wide screen), or where only that holds the whole panel.
    const bool wide = client.cx >= client.cy;
    WindowArrangement first =
        wide ? besidePicture(a, client, dpr, *request.panel) : belowPicture(a, client, dpr, *request.panel);
    WindowArrangement second =
        wide ? belowPicture(a, client, dpr, *request.panel) : besidePicture(a, client, dpr, *request.panel);
    if (!fits(second, client)) return first;
    if (!fits(first, client) || second.pictureScaleEighths > first.pictureScaleEighths) return second;
    return first;
}

Rect arrangedControlRect(const WindowArrangement& a, const ControlTemplate& c, Point offset) {
    const int x = c.x + offset.x, y = c.y + offset.y;
    const int left = rounded(x * a.unitX), top = rounded(y * a.unitY);
    return Rect{left, top, rounded((x + c.cx) * a.unitX), rounded((y + c.cy) * a.unitY)};
}

}  // namespace mv::platform
