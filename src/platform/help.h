// The help layer: opens the program's help document in the desktop's viewer.
#pragma once

namespace mv {

enum class HelpCommand { contents, quit };

// contents: looks the document up by its file name beside the program (and in the installed
// documentation folder) and opens it through the toolkit's URL opener, never through a shell;
// a missing document is reported in a message box. quit: nothing to do here.
void winHelp(const char* fileName, HelpCommand command);

// Where the help document of that name is found; empty when nowhere.
// (Exposed for tests; the search order is beside the executable, then ../share/doc/marovelin.)
const char* helpDocumentPath(const char* fileName);

}  // namespace mv
