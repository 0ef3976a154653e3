// What a backend (the desktop on its toolkit, the page in the browser) gives the program: one
// record, installed once at start, before any font is made or any thread started. The layers
// above call the platform's procedures (winHelp, copyTextToClipboard, ...), which reach it here.
#pragma once
#include <string>

#include "platform/help.h"

namespace mv::raster {
class TextRenderer;
}

namespace mv::platform {

struct Backend {
    // Draws text into the canvas's pixels; nullptr: texts draw nothing (plain tests of the pixels).
    raster::TextRenderer* text = nullptr;
    // Shows or closes the help document.
    void (*help)(const char* fileName, HelpCommand command) = nullptr;
    // The clipboard, as UTF-8 text.
    void (*copyText)(const std::string& text) = nullptr;
    std::string (*clipboardText)() = nullptr;
};

// The record must outlive the program (a static of the backend); installing it again is harmless.
void installBackend(const Backend* backend);
// The installed record, or an empty one.
const Backend& backend();

}  // namespace mv::platform
