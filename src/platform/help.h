// The help layer: shows the program's help document in the program's own help window.
#pragma once

namespace mv::platform {

enum class HelpCommand { contents, quit };

// contents: looks the document up by its file name beside the program (and in the installed
// documentation folder) and shows it in the help window; a missing document is reported in a
// message box. quit: closes the help window.
void winHelp(const char* fileName, HelpCommand command);

}  // namespace mv::platform
