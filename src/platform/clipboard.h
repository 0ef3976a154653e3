// The desktop's clipboard, for text the program hands on.
#pragma once
#include <string>

namespace mv::platform {

// UTF-8 text; does nothing when no toolkit application exists.
void copyTextToClipboard(const std::string& text);
std::string clipboardText();

}  // namespace mv::platform
