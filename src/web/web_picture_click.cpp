// The page's clicks on the picture, already in layout pixels (the page divides by its scale).
#include <emscripten.h>

#include "platform/picture_click.h"

extern "C" {
EMSCRIPTEN_KEEPALIVE void mv_web_picture_click(int x, int y, int shift, int control) {
    mv::platform::sendPictureClick(mv::platform::PictureClick{x, y, shift != 0, control != 0});
}
}
