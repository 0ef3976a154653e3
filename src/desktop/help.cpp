/*
 * Turns the name of a help file into the path of an HTML document and shows it. Both showHelp and
 * helpDocumentPath go through findHelpDocument, which tries the derived name in each search folder
 * in order, so an earlier folder wins. When nothing is found, a modal warning lists those same
 * folders.
 */
#include "platform/help.h"
#include "desktop/interface_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <string>

#include "desktop/help_document.h"
#include "desktop/help_window.h"
#include "desktop/main_window.h"

namespace mv::desktop {

QString helpDocumentName(const char* fileName) {
    // The help document is HTML and keeps the base name of the help file asked for.
    QString name = QFileInfo(QString::fromLocal8Bit(fileName)).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in first place is no suffix: "guide.v2.hlp" becomes "guide.v2.html", but ".hlp"
    // becomes ".hlp.html".
    if (dot > 0) name.truncate(dot);
    return name + QStringLiteral(".html");
}

QStringList helpSearchFolders(const QString& programFolder) {
    const QDir dir(programFolder);
    // cleanPath removes the ".." by text alone: /opt/x/bin gives /opt/x/share/doc/marovelin.
    return {QDir::cleanPath(dir.absolutePath()),
            QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/doc/marovelin")))};
}

QString findHelpDocument(const QString& programFolder, const char* fileName) {
    const QString name = helpDocumentName(fileName);
    for (const QString& folder : helpSearchFolders(programFolder)) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isFile() && candidate.isReadable()) return candidate.absoluteFilePath();
    }
    return QString();
}

const char* helpDocumentPath(const char* fileName) {
    // Static, so that the returned pointer outlives the call; the next call overwrites it, so
    // callers that keep the path must copy it.
    static std::string found;
    found = findHelpDocument(QCoreApplication::applicationDirPath(), fileName).toStdString();
    return found.c_str();
}

void showHelp(const char* fileName, HelpCommand command) {
    // Handled before any lookup, so fileName is not read for quit.
    if (command == HelpCommand::quit) {
        closeHelpWindow();
        return;
    }
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString path = findHelpDocument(programFolder, fileName);
    QWidget* owner = mainWindowWidget();
    if (path.isEmpty()) {
        QString text = QStringLiteral("The help document %1 was not found.\n\nIt was looked for in:\n")
                           .arg(helpDocumentName(fileName));
        for (const QString& folder : helpSearchFolders(programFolder)) text += folder + QLatin1Char('\n');
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Help"), text, QMessageBox::Ok, owner);
        (void)box.exec();
        return;
    }
    showHelpWindow(path);
}

}  // namespace mv::desktop
