// The desktop backend as one record: text through the toolkit's painter, help in the program's
// own help window, the system clipboard.
#pragma once
#include "desktop/interface_names.h"

#include <string>

#include "platform/backend.h"

namespace mv::desktop {

const Backend& desktopBackend();
// Installs the record (ensureHeadlessPlatform and the main window do; harmless again).
void installDesktopBackend();

// The clipboard, as UTF-8 text; nothing when no toolkit application exists.
void copyText(const std::string& text);
std::string clipboardText();

}  // namespace mv::desktop
