// Layout pixels on the device pixels of a picture drawn at a layout scale (quarters / 4 device
// pixels per layout pixel). Qt-free; both editions' canvases place rectangles, text and fonts
// with these, so that a picture at one scale covers the same device pixels in both.
#pragma once
#include <algorithm>

#include "raster/geometry.h"

namespace mv::raster {

// A layout coordinate in device pixels, rounded half up.
constexpr int toDevicePixels(int layout, int quarters) {
    return static_cast<int>((static_cast<long long>(layout) * quarters + 2) >> 2);
}

// The device pixels of a rectangle of layout pixels (its edges rounded as coordinates).
constexpr Rect deviceRectOf(const Rect& r, int quarters) {
    return Rect{toDevicePixels(r.left, quarters), toDevicePixels(r.top, quarters), toDevicePixels(r.right, quarters),
                toDevicePixels(r.bottom, quarters)};
}

// Every device pixel that drawing inside a rectangle of layout pixels may have touched: its
// edges rounded outwards and one device pixel more on each side, since a line's footprint at a
// small scale reaches up to half a device pixel beyond the layout pixels it names.
constexpr Rect deviceRectAround(const Rect& r, int quarters) {
    const auto floorQuarter = [](long long v) { return v >= 0 ? v / 4 : -((-v + 3) / 4); };
    return Rect{static_cast<int>(floorQuarter(static_cast<long long>(r.left) * quarters)) - 1,
                static_cast<int>(floorQuarter(static_cast<long long>(r.top) * quarters)) - 1,
                static_cast<int>(floorQuarter(static_cast<long long>(r.right) * quarters + 3)) + 1,
                static_cast<int>(floorQuarter(static_cast<long long>(r.bottom) * quarters + 3)) + 1};
}

// A length of device pixels in layout pixels, rounded up.
constexpr int layoutPixelsCovering(int device, int quarters) { return (device * 4 + quarters - 1) / quarters; }

// The character cell of a font drawn at the scale: the layout's cell height scaled, at least one.
constexpr int scaledCellHeight(int cellHeight, int quarters) { return std::max(1, (cellHeight * quarters + 2) / 4); }

}  // namespace mv::raster
