// The desktop backend as one record: text through the toolkit's painter, help in the program's
// own help window, the system clipboard, the main window on Qt Widgets with its dialogs from the
// templates and its frame presenter. Its animation threads start at once (no start gate).
#pragma once
#include "desktop/interface_names.h"

#include <string>

#include "platform/backend.h"

namespace mv::desktop {

const Backend& desktopBackend();
// Installs the record: the program's entries (the program, the tools, the benchmarks, the tests'
// main) do, before anything else; harmless again.
void installDesktopBackend();

// The clipboard, as UTF-8 text; nothing when no toolkit application exists.
void copyText(const std::string& text);
std::string clipboardText();

}  // namespace mv::desktop
