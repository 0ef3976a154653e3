// Program entry: the main window and its message loop.
#include "app/main_window_procedure.h"
#include "platform/window.h"
#include "resources/templates.h"

int main(int argc, char** argv) { return mv::runMainWindow(argc, argv, mv::mainWindowProcedure, mv::programResources()); }
