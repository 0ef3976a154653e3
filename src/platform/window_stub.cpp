// Temporary: the main window, dialogs and help until the Qt window lands.
#include "platform/help.h"
#include "platform/window.h"

namespace mv {
int runMainWindow(int, char**, WindowProcedure) { return 0; }
void closeMainWindow() {}
void postQuitMessage(int) {}
void winHelp(const char*, HelpCommand) {}
const char* helpDocumentPath(const char*) { return ""; }
}  // namespace mv
