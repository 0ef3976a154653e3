// One item of the main window's menu, as the menu table lists it.
#pragma once
#include <cstdint>

namespace mv::platform {

struct MenuItem {
    const char* popup;      // "File", "Functions", "Help"
    const char* text;       // nullptr for a separator
    std::uint32_t command;  // 0 for a separator
};

}  // namespace mv::platform
