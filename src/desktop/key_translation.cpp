#include "desktop/key_translation.h"
#include "desktop/interface_names.h"

namespace mv::desktop {

bool translateKey(const QKeyEvent& event, KeyPress& key) {
    const int k = event.key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) {
        key.key = keyF1 + (k - Qt::Key_F1);
    } else if (k == Qt::Key_Pause) {
        key.key = keyPause;
    } else if (k > Qt::Key_Space && k <= Qt::Key_AsciiTilde) {
        // The toolkit's codes of the printable keys are their characters, letters upper case.
        key.key = k;
    } else {
        return false;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    key.control = mods & Qt::ControlModifier;
    key.shift = mods & Qt::ShiftModifier;
    key.alt = mods & Qt::AltModifier;
    return true;
}

}  // namespace mv::desktop
