// A toolkit key event as the key hook sees it.
#pragma once
#include <QKeyEvent>
#include "desktop/interface_names.h"

#include "platform/dialog_keys.h"

namespace mv::desktop {

// false for keys the hook has no code for (modifiers alone, cursor keys and the like).
bool translateKey(const QKeyEvent& event, KeyPress& key);

}  // namespace mv::desktop
