#include "app/key_procedure.h"

#include "app/main_window_procedure.h"
#include "platform/help.h"

namespace mv {

bool keyProcedure(DialogHost*, const KeyPress& key) {
    const bool plain = !key.control && !key.shift && !key.alt;
    if (key.key == keyF1 && plain) {
        winHelp(helpFileOpen, HelpCommand::contents);
        return true;
    }
    return false;
}

}  // namespace mv
