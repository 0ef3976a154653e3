/*
 * Places a caption by its measured width and redraws the number only when the whole femtosecond
 * grows.
 */
#include "free/time_caption.h"

#include <cmath>

#include "draw/text_output.h"

namespace mv::free {

int drawTimeCaption(raster::Canvas& dc) {
    draw::drawCaption(dc, 690, timeCaptionY, "Time =");
    const int width = draw::captionWidth(dc, "Time =");
    draw::drawCaption(dc, 756 + width, timeCaptionY, "fs");
    return 691 + width;
}

void showElapsedTime(raster::Canvas& dc, int x, float t, int& lastShown) {
    // Truncation turns 3.9 into 3, so after 3 the next draw comes at 4.
    const int whole = static_cast<int>(std::trunc(t));
    if (whole > lastShown) {
        draw::drawCanvasInteger(dc, x, timeCaptionY, whole, 6);
        lastShown = whole;
    }
}

}  // namespace mv::free
