// A mouse click on the main window's picture, in layout pixels, goes to one program-wide hook,
// as the keys go to the key hook. Qt-free: each backend turns its own click into this.
#pragma once

namespace mv::platform {

struct PictureClick {
    int x = 0, y = 0;  // layout pixels from the picture's top-left corner
    bool shift = false;
    bool control = false;
};

using PictureClickHook = void (*)(const PictureClick& click);

// nullptr removes the hook.
void setPictureClickHook(PictureClickHook hook);
// Passes a click to the hook, if there is one; on the thread that runs the dialogs.
void sendPictureClick(const PictureClick& click);

}  // namespace mv::platform
