/*
 * Sorts a panel's dialog messages by kind and passes them to the shared bar and run functions; the
 * result tells whether the message was handled.
 */
#include "free/free_panel.h"

#include "run/run_protocol.h"

namespace mv::free {

bool handleFreePanelMessage(platform::DialogHost& dialog, const FreePanelLayout& layout,
                            const platform::DialogMessage& message) {
    switch (message.kind) {
    case platform::MessageKind::init:
        // Bars and states are paired by index, so both arrays need count entries.
        for (int k = 0; k < layout.count; ++k) panel::initPanelBar(dialog, layout.bars[k], layout.states[k]);
        return true;
    case platform::MessageKind::command:
        // Escape (command 2) does nothing here: these panels have no START.
        if (platform::lowWord(message.command) == platform::commandOk) {
            run::panelStop(dialog, false);
            return true;
        }
        return false;
    case platform::MessageKind::hScroll:
    case platform::MessageKind::vScroll: {
        const int k = panel::findScrolledBar(layout.bars, layout.count, layout.verticalBarId, message);
        // A negative index means the scroll belongs to none of the layout's bars; it must not
        // reach the arrays below.
        if (k < 0) return false;
        panel::scrollPanelBar(dialog, layout.bars[k], layout.states[k], message);
        return true;
    }
    }
    return false;
}

}  // namespace mv::free
