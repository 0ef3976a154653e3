#include "web/page_picture.h"

#include <algorithm>
#include <cstdint>

#include "raster/device_pixels.h"
#include "web/page_copy_rectangles.h"

// Page side (web/marovelin_library.js).
extern "C" void mvWebPresent(const std::uint32_t* pixels, int width, int height, int left, int top, int right,
                             int bottom);

namespace mv::web {

using platform::Rect;

void showPicture(raster::Canvas& canvas) {
    const raster::DirtyRegion region = canvas.takeDirtyRegion();
    Rect rects[raster::DirtyRegion::capacity];
    const int count = joinForPageCopy(rects, static_cast<int>(std::copy(region.begin(), region.end(), rects) - rects));
    // Drawn at a layout scale, the canvas's pixels are device pixels: each rectangle goes over as
    // every device pixel it covers.
    const int eighths = canvas.scaleEighths();
    const Rect all = canvas.deviceRect(canvas.clientRect());
    for (int k = 0; k < count; ++k) {
        const Rect r = eighths == 8 ? rects[k] : raster::deviceRectAround(rects[k], eighths);
        const int left = std::max(r.left, 0), top = std::max(r.top, 0);
        const int right = std::min(r.right, all.right), bottom = std::min(r.bottom, all.bottom);
        if (left < right && top < bottom) {
            mvWebPresent(canvas.pixels().pixels, all.right, all.bottom, left, top, right, bottom);
        }
    }
}

}  // namespace mv::web
