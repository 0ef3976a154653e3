/*
 * Routes what reaches the main window. The palette is made on create and released on destroy, keys
 * and picture clicks are unpacked from the command value and handed on, and a menu command leaves
 * the first switch for the code below it. There it is looked up among the Demonstrations first and
 * compared with the fixed menu commands only when none has it. While a Demonstration runs it is
 * registered with the lecture keys, so that they can find it.
 */
#include "app/main_window_procedure.h"

#include "app/demonstration_table.h"
#include "app/key_procedure.h"
#include "app/lecture_keys.h"
#include "draw/palette.h"
#include "platform/help.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"
#include "raster/display.h"
#include "resources/dialog_ids.h"
#include "run/lecture_controls.h"
#include "run/run_protocol.h"

namespace mv::app {

bool aboutDialogProcedure(platform::DialogHost& dialog, const platform::DialogMessage& message) {
    switch (message.kind) {
    case platform::MessageKind::init: return true;
    case platform::MessageKind::command:
        // Only the low word counts here, unlike the menu commands below, which are compared whole.
        if (platform::lowWord(message.command) == platform::commandOk) {
            dialog.endDialog(1);
            return true;
        }
        return false;
    default: return false;
    }
}

void clearScreen() {
    raster::Canvas& dc = raster::mainWindowCanvas();
    dc.fillRect(dc.clientRect(), draw::Palette.brushBlack);
}

bool mainWindowProcedure(platform::WindowMessage message, std::uint32_t command) {
    switch (message) {
    case platform::WindowMessage::create: draw::createPalette(); return true;
    case platform::WindowMessage::destroy:
        draw::releasePalette();
        platform::winHelp(helpFileClose, platform::HelpCommand::quit);
        platform::postQuitMessage(0);
        return true;
    case platform::WindowMessage::pictureCleared: run::redrawHeldPicture(); return true;
    case platform::WindowMessage::key: {
        const platform::KeyMessage key = platform::keyOfMessage(command);
        return keyProcedure(key.key, key.inDialog);
    }
    case platform::WindowMessage::pictureClick: pictureClick(platform::clickOfMessage(command)); return true;
    case platform::WindowMessage::command: break;
    }

    // The whole value is compared, so a notification (non-zero high word) never matches.
    if (const run::Demonstration* demo = findDemonstrationByCommand(command)) {
        // Registered before the run, because the procedure from runningPanelProcedure forwards to
        // the registered Demonstration and answers false when there is none.
        setRunningDemonstration(demo);
        run::runDemonstration(demo->entry, demo->dialogId, runningPanelProcedure());
        // Forgets the panel's dialog too, so a later key or click cannot reach a panel that has
        // closed.
        setRunningDemonstration(nullptr);
        return true;
    }
    switch (command) {
    case resources::commandExit:
        platform::winHelp(helpFileClose, platform::HelpCommand::quit);
        platform::closeMainWindow();
        return true;
    case resources::commandClearScreen: clearScreen(); return true;
    case resources::commandHelp: platform::winHelp(helpFileOpen, platform::HelpCommand::contents); return true;
    case resources::commandAbout:
        (void)platform::runModalDialog(resources::aboutDialogId, aboutDialogProcedure);
        return true;
    default: return false;
    }
}

}  // namespace mv::app
