/*
 * Forwards platform calls to a replaceable table of function pointers. A call whose entry is null
 * does nothing, or returns 0 or an empty string.
 */
#include "platform/backend.h"

#include <atomic>

#include "platform/clipboard.h"
#include "platform/window.h"

namespace mv::platform {

namespace {
const Backend none;
std::atomic<const Backend*> installed{&none};
}  // namespace

// Null puts the empty table back, so the pointer is never null. The release pairs with the acquire
// in backend(), so a thread that sees the new pointer also sees the table's contents. Only the
// pointer is kept: the table must outlive its use.
void installBackend(const Backend* b) { installed.store(b ? b : &none, std::memory_order_release); }
const Backend& backend() { return *installed.load(std::memory_order_acquire); }

void winHelp(const char* fileName, HelpCommand command) {
    if (auto help = backend().help) help(fileName, command);
}

void copyTextToClipboard(const std::string& text) {
    if (auto copy = backend().copyText) copy(text);
}

int runMainWindow(int argc, char** argv, WindowProcedure procedure, const WindowResources& resources) {
    auto run = backend().runMainWindow;
    return run ? run(argc, argv, procedure, resources) : 0;
}

void closeMainWindow() {
    if (auto close = backend().closeMainWindow) close();
}

void postQuitMessage(int exitCode) {
    if (auto post = backend().postQuitMessage) post(exitCode);
}

std::string clipboardText() {
    auto read = backend().clipboardText;
    return read ? read() : std::string();
}

}  // namespace mv::platform
