// Where the help document is looked for; exposed so that the search can be tested on any folder.
#pragma once
#include <QString>
#include <QStringList>

namespace mv::platform {

// "Marovelin.hlp" and "Marovelin.HLP" both name the HTML document "Marovelin.html".
QString helpDocumentName(const char* fileName);
// The program's folder, then ../share/doc/marovelin beside it.
QStringList helpSearchFolders(const QString& programFolder);
// The first readable document of that name in the search folders; empty when there is none.
QString findHelpDocument(const QString& programFolder, const char* fileName);

}  // namespace mv::platform
