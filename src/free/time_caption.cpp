#include "free/time_caption.h"

#include <cmath>

#include "draw/text_output.h"

namespace mv {

int drawTimeCaption(Canvas& dc) {
    drawCaption(dc, 690, timeCaptionY, "Time =");
    const int width = captionWidth(dc, "Time =");
    drawCaption(dc, 756 + width, timeCaptionY, "fs");
    return 691 + width;
}

void showElapsedTime(Canvas& dc, int x, float t, int& lastShown) {
    const int whole = static_cast<int>(std::trunc(t));
    if (whole > lastShown) {
        drawCanvasInteger(dc, x, timeCaptionY, whole, 6);
        lastShown = whole;
    }
}

}  // namespace mv
