// Layout pixels on the device pixels of a picture drawn at a layout scale (eighths / 8 device
// pixels per layout pixel). Qt-free; both editions' canvases place rectangles, text and fonts
// with these, so that a picture at one scale covers the same device pixels in both.
#pragma once
#include <algorithm>

#include "raster/geometry.h"

namespace mv::raster {

// A layout coordinate in device pixels, rounded half up.
constexpr int toDevicePixels(int layout, int eighths) {
    return static_cast<int>((static_cast<long long>(layout) * eighths + 4) >> 3);
}

// The device pixels of a rectangle of layout pixels (its edges rounded as coordinates).
constexpr Rect deviceRectOf(const Rect& r, int eighths) {
    return Rect{toDevicePixels(r.left, eighths), toDevicePixels(r.top, eighths), toDevicePixels(r.right, eighths),
                toDevicePixels(r.bottom, eighths)};
}

// Every device pixel that drawing inside a rectangle of layout pixels may have touched: its
// edges rounded outwards and one device pixel more on each side, since a line's footprint at a
// small scale reaches up to half a device pixel beyond the layout pixels it names.
constexpr Rect deviceRectAround(const Rect& r, int eighths) {
    const auto floorEighth = [](long long v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); };
    return Rect{static_cast<int>(floorEighth(static_cast<long long>(r.left) * eighths)) - 1,
                static_cast<int>(floorEighth(static_cast<long long>(r.top) * eighths)) - 1,
                static_cast<int>(floorEighth(static_cast<long long>(r.right) * eighths + 7)) + 1,
                static_cast<int>(floorEighth(static_cast<long long>(r.bottom) * eighths + 7)) + 1};
}

// A length of device pixels in layout pixels, rounded up.
constexpr int layoutPixelsCovering(int device, int eighths) { return (device * 8 + eighths - 1) / eighths; }

// The character cell of a font drawn at the scale: the layout's cell height scaled, at least one.
constexpr int scaledCellHeight(int cellHeight, int eighths) { return std::max(1, (cellHeight * eighths + 4) / 8); }

}  // namespace mv::raster
