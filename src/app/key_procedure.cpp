#include "app/key_procedure.h"

#include "app/lecture_keys.h"
#include "app/main_window_procedure.h"
#include "platform/help.h"

namespace mv {

bool keyProcedure(DialogHost* dialog, const KeyPress& key) {
    const bool plain = !key.control && !key.shift && !key.alt;
    if (key.key == keyF1 && plain) {
        winHelp(helpFileOpen, HelpCommand::contents);
        return true;
    }
    // The lecture keys belong to a running Demonstration's panel.
    return dialog != nullptr && lectureKey(key);
}

}  // namespace mv
