// Program entry of the browser edition: the page has no command line; the address says what to open.
#include "app/main_window_procedure.h"
#include "platform/window.h"
#include "resources/templates.h"
#include "web/web_backend.h"

int main() {
    mv::web::installWebBackend();
    return mv::platform::runMainWindow(0, nullptr, mv::app::mainWindowProcedure, mv::resources::programResources());
}
