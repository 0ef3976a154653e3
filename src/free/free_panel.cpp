#include "free/free_panel.h"

#include "run/run_protocol.h"

namespace mv {

bool handleFreePanelMessage(DialogHost& dialog, const FreePanelLayout& layout, const DialogMessage& message) {
    switch (message.kind) {
    case MessageKind::init:
        for (int k = 0; k < layout.count; ++k) initPanelBar(dialog, layout.bars[k], layout.states[k]);
        return true;
    case MessageKind::command:
        // Escape (command 2) does nothing here: these panels have no START.
        if (lowWord(message.command) == commandOk) {
            panelStop(dialog, false);
            return true;
        }
        return false;
    case MessageKind::hScroll:
    case MessageKind::vScroll: {
        const int k = findScrolledBar(dialog, layout.bars, layout.count, layout.verticalBarId, message);
        if (k < 0) return false;
        scrollPanelBar(dialog, layout.bars[k], layout.states[k], message);
        return true;
    }
    }
    return false;
}

}  // namespace mv
