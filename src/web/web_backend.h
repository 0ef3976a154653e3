// The browser backend as one record: text from the page's canvas text, help in the page's own
// help layer, the system clipboard where the browser allows it.
#pragma once
#include <string>

#include "platform/backend.h"

namespace mv::web {

const platform::Backend& webBackend();
void installWebBackend();

void showHelp(const char* fileName, platform::HelpCommand command);
void copyText(const std::string& text);
std::string clipboardText();

}  // namespace mv::web
