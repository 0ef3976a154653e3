#include "web/page_picture.h"

#include <algorithm>
#include <cstdint>

#include "web/page_copy_rectangles.h"
#include "web/web_canvas_access.h"

// Page side (web/marovelin_library.js).
extern "C" void mvWebPresent(const std::uint32_t* pixels, int width, int height, int left, int top, int right, int bottom);

namespace mv::web {

using platform::Rect;

void showPicture(platform::Canvas& canvas) {
    const platform::DirtyRegion region = canvas.takeDirtyRegion();
    Rect rects[platform::DirtyRegion::capacity];
    const int count = joinForPageCopy(rects, static_cast<int>(std::copy(region.begin(), region.end(), rects) - rects));
    const Rect all = canvas.clientRect();
    for (int k = 0; k < count; ++k) {
        const Rect& r = rects[k];
        mvWebPresent(canvasPagePixels(canvas), all.right, all.bottom, r.left, r.top, r.right, r.bottom);
    }
}

}  // namespace mv::web
