#include "web/page_picture.h"

#include <cstdint>

#include "web/web_canvas_access.h"

// Page side (web/marovelin_library.js).
extern "C" void mvWebPresent(const std::uint32_t* pixels, int width, int height, int left, int top, int right, int bottom);

namespace mv::web {

using platform::Rect;

void showPicture(platform::Canvas& canvas) {
    const platform::DirtyRegion region = canvas.takeDirtyRegion();
    const Rect all = canvas.clientRect();
    for (const Rect& r : region) {
        mvWebPresent(canvasPagePixels(canvas), all.right, all.bottom, r.left, r.top, r.right, r.bottom);
    }
}

}  // namespace mv::web
