#include "app/main_window_procedure.h"

#include "app/demonstration_table.h"
#include "app/key_procedure.h"
#include "platform/modal_dialog.h"
#include "run/run_protocol.h"
#include "app/lecture_keys.h"
#include "draw/palette.h"
#include "platform/display.h"
#include "platform/help.h"

namespace mv {

bool aboutDialogProcedure(DialogHost& dialog, const DialogMessage& message) {
    switch (message.kind) {
    case MessageKind::init:
        return true;
    case MessageKind::command:
        if (lowWord(message.command) == commandOk) {
            dialog.endDialog(1);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void clearScreen() {
    Canvas& dc = mainWindowCanvas();
    dc.fillRect(dc.clientRect(), Palette.brushBlack);
}

bool mainWindowProcedure(WindowMessage message, std::uint32_t command) {
    switch (message) {
    case WindowMessage::create:
        createPalette();
        setKeyHook(keyProcedure);
        return true;
    case WindowMessage::destroy:
        setKeyHook(nullptr);
        releasePalette();
        winHelp(helpFileClose, HelpCommand::quit);
        postQuitMessage(0);
        return true;
    case WindowMessage::command:
        break;
    }

    // The whole value is compared, so a notification (non-zero high word) never matches.
    if (const Demonstration* demo = findDemonstrationByCommand(command)) {
        setRunningDemonstration(demo);
        runDemonstration(demo->entry, demo->dialogId, demo->panel);
        setRunningDemonstration(nullptr);
        return true;
    }
    switch (command) {
    case commandExit:
        winHelp(helpFileClose, HelpCommand::quit);
        closeMainWindow();
        return true;
    case commandClearScreen:
        clearScreen();
        return true;
    case commandHelp:
        winHelp(helpFileOpen, HelpCommand::contents);
        return true;
    case commandAbout:
        (void)runModalDialog(105, aboutDialogProcedure);
        return true;
    default:
        return false;
    }
}

}  // namespace mv
