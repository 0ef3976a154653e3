#include "app/key_procedure.h"

#include "app/lecture_keys.h"
#include "app/main_window_procedure.h"
#include "platform/help.h"

namespace mv::app {

bool keyProcedure(platform::DialogHost* dialog, const platform::KeyPress& key) {
    const bool plain = !key.control && !key.shift && !key.alt;
    if (key.key == platform::keyF1 && plain) {
        platform::winHelp(helpFileOpen, platform::HelpCommand::contents);
        return true;
    }
    // The lecture keys belong to a running Demonstration's panel.
    return dialog != nullptr && lectureKey(dialog, key);
}

}  // namespace mv::app
