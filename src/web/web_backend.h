// The browser backend as one record: text from the page's canvas text, help in the page's own
// help layer, the system clipboard where the browser allows it, the page's menu bar and picture
// as the main window, dialogs as HTML elements, frames handed to the page's 2D canvas. The run
// protocol is the page's one-thread library (mv_run_page), which needs nothing of the record.
#pragma once
#include <string>

#include "platform/backend.h"

namespace mv::web {

const platform::Backend& webBackend();
// Installs the record: the page's entries (web_main.cpp, bench/page_frame_bench.cpp) do first.
void installWebBackend();

void showHelp(const char* fileName, platform::HelpCommand command);
void copyText(const std::string& text);
std::string clipboardText();

}  // namespace mv::web
