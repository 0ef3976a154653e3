// Where the help document is looked for; exposed so that the search can be tested on any folder.
#pragma once
#include <QString>
#include <QStringList>
#include "desktop/interface_names.h"
#include "platform/help.h"

namespace mv::desktop {

// "Marovelin.hlp" and "Marovelin.HLP" both name the HTML document "Marovelin.html".
QString helpDocumentName(const char* fileName);
// The program's folder, then ../share/doc/marovelin beside it.
QStringList helpSearchFolders(const QString& programFolder);
// The first readable document of that name in the search folders; empty when there is none.
QString findHelpDocument(const QString& programFolder, const char* fileName);

// Where the help document of that name is found beside this program; empty when nowhere.
const char* helpDocumentPath(const char* fileName);
// The desktop's help: shows the document in the program's own help window.
void showHelp(const char* fileName, HelpCommand command);

}  // namespace mv::desktop
