/*
 * Keeps one click hook for the whole program; a click sent while none is set is dropped.
 */
#include "platform/picture_click.h"

namespace mv::platform {

namespace {
PictureClickHook clickHook = nullptr;
}  // namespace

void setPictureClickHook(PictureClickHook hook) { clickHook = hook; }

void sendPictureClick(const PictureClick& click) {
    if (clickHook) clickHook(click);
}

}  // namespace mv::platform
