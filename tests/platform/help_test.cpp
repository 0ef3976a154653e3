// The help layer: the HTML document is found beside the program or in its documentation
// folder, opened through the URL opener, and a missing one is reported in a message box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

#include "modal_driver.h"
#include "platform/help.h"
#include "platform/help_document.h"

namespace mv {
namespace {

void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
}

TEST(Help, TheDocumentKeepsTheBaseNameOfTheHelpFile) {
    EXPECT_EQ(helpDocumentName("Marovelin.hlp"), QStringLiteral("Marovelin.html"));
    EXPECT_EQ(helpDocumentName("Marovelin.HLP"), QStringLiteral("Marovelin.html"));
    EXPECT_EQ(helpDocumentName("Marovelin"), QStringLiteral("Marovelin.html"));
}

TEST(Help, LooksBesideTheProgramFirstThenInTheDocumentationFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString beside = bin + QStringLiteral("/Marovelin.html");
    const QString installed = root.filePath(QStringLiteral("share/doc/marovelin/Marovelin.html"));
    QDir().mkpath(bin);

    EXPECT_TRUE(findHelpDocument(bin, "Marovelin.hlp").isEmpty());
    touch(installed);
    EXPECT_EQ(findHelpDocument(bin, "Marovelin.hlp"), QFileInfo(installed).absoluteFilePath());
    touch(beside);
    EXPECT_EQ(findHelpDocument(bin, "Marovelin.hlp"), QFileInfo(beside).absoluteFilePath());
    // A folder of that name is not a document.
    EXPECT_TRUE(findHelpDocument(bin, "bin.hlp").isEmpty());
}

// Receives what the URL opener would hand to the desktop.
class Opener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST(Help, ContentsOpensTheDocumentFoundBesideTheProgram) {
    const QString name = QStringLiteral("MarovelinHelpTest.html");
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    touch(path);
    Opener opener;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    EXPECT_EQ(QString::fromUtf8(helpDocumentPath("MarovelinHelpTest.hlp")), QFileInfo(path).absoluteFilePath());
    winHelp("MarovelinHelpTest.hlp", HelpCommand::contents);
    winHelp("MarovelinHelpTest.HLP", HelpCommand::quit);  // nothing to do
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QFile::remove(path);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

TEST(Help, AMissingDocumentIsReportedWithWhereItWasLookedFor) {
    EXPECT_STREQ(helpDocumentPath("NoSuchHelpDocument.hlp"), "");
    QString shown;
    whenModalAppears([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    winHelp("NoSuchHelpDocument.hlp", HelpCommand::contents);
    EXPECT_TRUE(shown.contains(QStringLiteral("NoSuchHelpDocument.html")));
    EXPECT_TRUE(shown.contains(QStringLiteral("not found")));
    for (const QString& folder : helpSearchFolders(QCoreApplication::applicationDirPath()))
        EXPECT_TRUE(shown.contains(folder)) << folder.toStdString();
    // Quitting help shows nothing (a message box here would not return).
    winHelp("NoSuchHelpDocument.HLP", HelpCommand::quit);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace mv

#include "help_test.moc"
