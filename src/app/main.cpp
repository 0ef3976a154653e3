// Program entry: the command line, then the main window and its message loop.
#include <QApplication>

#include <cstdio>

#include "app/command_line.h"
#include "app/main_window_procedure.h"
#include "desktop/desktop_backend.h"
#include "desktop/main_window.h"
#include "platform/window.h"
#include "resources/templates.h"

int main(int argc, char** argv) {
    mv::desktop::installDesktopBackend();
    if (const int code = mv::app::handleCommandLine(argc, argv, stdout, stderr); code >= 0) return code;
    mv::desktop::setClassicArrangement(mv::app::takeClassicOption(argc, argv));
    // The toolkit takes its own options out of argv; nothing else may be left.
    QApplication app(argc, argv);
    if (const int code = mv::app::rejectRemainingArguments(argc, argv, stderr); code >= 0) return code;
    return mv::platform::runMainWindow(argc, argv, mv::app::mainWindowProcedure, mv::resources::programResources());
}
