// The help layer: the HTML document is found beside the program or in its documentation
// folder and shown in the program's own help window; a missing one is reported in a message box.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "modal_driver.h"
#include "platform/help.h"
#include "platform/help_document.h"
#include "platform/help_window.h"

namespace mv {
namespace {

// Tests the help layer at two levels. The plain tests call the name and folder lookups directly on
// stub files that touch writes into a temporary tree, or let a message box report the failure. The
// HelpWindowTest ones open the real window and read its state through child widgets found by
// object name. document(), button() and clickLink() go through the current help window, so
// showHelpWindow or winHelp has to come first. The window and the desktop opener are shared by the
// whole process, which is why the fixture closes the one and restores the other.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
}

// A .hlp ending is replaced whatever its case, and a name without an ending gets .html added, so
// all three spellings lead to one document.
TEST(Help, TheDocumentKeepsTheBaseNameOfTheHelpFile) {
    EXPECT_EQ(platform::helpDocumentName("Marovelin.hlp"), QStringLiteral("Marovelin.html"));
    EXPECT_EQ(platform::helpDocumentName("Marovelin.HLP"), QStringLiteral("Marovelin.html"));
    EXPECT_EQ(platform::helpDocumentName("Marovelin"), QStringLiteral("Marovelin.html"));
}

TEST(Help, LooksBesideTheProgramFirstThenInTheDocumentationFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString beside = bin + QStringLiteral("/Marovelin.html");
    // The documentation folder is a sibling of bin, so the search has to climb one level from the
    // program's folder to reach it.
    const QString installed = root.filePath(QStringLiteral("share/doc/marovelin/Marovelin.html"));
    QDir().mkpath(bin);

    EXPECT_TRUE(platform::findHelpDocument(bin, "Marovelin.hlp").isEmpty());
    // Created before the copy in bin, so this lookup can succeed only through the documentation
    // folder. The second touch then shows that bin wins while both files exist.
    touch(installed);
    EXPECT_EQ(platform::findHelpDocument(bin, "Marovelin.hlp"), QFileInfo(installed).absoluteFilePath());
    touch(beside);
    EXPECT_EQ(platform::findHelpDocument(bin, "Marovelin.hlp"), QFileInfo(beside).absoluteFilePath());
    // A folder of that name is not a document.
    EXPECT_TRUE(platform::findHelpDocument(bin, "bin.hlp").isEmpty());
}

// A small document with what the help window must handle: an internal link far down the
// page, a link to a second local page, a web link and an image.
struct HelpFixture {
    QTemporaryDir dir;
    QString first, second;
    HelpFixture() {
        first = dir.filePath(QStringLiteral("first.html"));
        second = dir.filePath(QStringLiteral("second.html"));
        write(first, "<html><head><title>First</title></head><body><h1>First page</h1>"
                     "<p><a href=\"#later\">to the later part</a> <a href=\"second.html\">the second page</a> "
                     "<a href=\"https://example.org/waves\">on the web</a></p>"
                     "<p><img src=\"images/mark.png\" width=\"16\" height=\"16\"></p>"
                     "<p style=\"margin-top: 3000px\"><a name=\"later\"></a>Later part with a needle</p>"
                     "</body></html>");
        write(second, "<html><body><h1>Second page</h1><p>Eigenstates</p></body></html>");
        QImage mark(16, 16, QImage::Format_RGB32);
        mark.fill(QColor(255, 0, 255));
        QDir().mkpath(dir.filePath(QStringLiteral("images")));
        mark.save(dir.filePath(QStringLiteral("images/mark.png")));
    }
    static void write(const QString& path, const char* text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

QTextBrowser* document() { return platform::helpWindowWidget()->findChild<QTextBrowser*>(QStringLiteral("document")); }
QToolButton* button(const char* name) { return platform::helpWindowWidget()->findChild<QToolButton*>(QString::fromLatin1(name)); }

// Clicks the link whose text is given, as the user would with the mouse.
void clickLink(const QString& text) {
    QTextBrowser* b = document();
    const QTextCursor found = b->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor inside(b->document());
    inside.setPosition(found.selectionStart() + 2);
    b->setTextCursor(inside);
    b->ensureCursorVisible();
    settle(1);
    const QPoint at = b->cursorRect(inside).center();
    QTest::mouseClick(b->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle(1);
}

// Searches the widget as it is painted now, so content scrolled out of view does not count. The
// top byte is masked off because only red, green and blue matter, and the match must be exact,
// which suits a flat, unscaled image.
bool showsColour(QWidget* w, QRgb colour) {
    const QImage shown = w->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override { savedOpener = platform::desktopOpener(); }
    void TearDown() override {
        platform::closeHelpWindow();
        platform::setDesktopOpener(savedOpener);
    }
    QString savedOpener;
};

TEST_F(HelpWindowTest, ShowsTheDocumentWithImagesLinksBackForwardAndFind) {
    HelpFixture doc;
    platform::showHelpWindow(doc.first);
    ASSERT_NE(platform::helpWindowWidget(), nullptr);
    settle(2);
    EXPECT_TRUE(platform::helpWindowWidget()->isVisible());
    QTextBrowser* b = document();
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("First page")));
    EXPECT_TRUE(showsColour(b, qRgb(255, 0, 255)));  // the image, found beside the document
    EXPECT_FALSE(button("back")->isEnabled());

    // The internal link scrolls down to its anchor.
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    clickLink(QStringLiteral("to the later part"));
    EXPECT_EQ(b->source().fragment(), QStringLiteral("later"));
    // The anchor's paragraph has a top margin of 3000 pixels, so a real jump lands well past 1000.
    EXPECT_GT(b->verticalScrollBar()->value(), 1000);
    // A link to another local page opens it here; back and forward walk the history.
    b->verticalScrollBar()->setValue(0);
    clickLink(QStringLiteral("the second page"));
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("Second page")));
    // Asserted before the click because clicking a disabled button does nothing, and the page
    // checks after it would then mislead.
    ASSERT_TRUE(button("back")->isEnabled());
    button("back")->click();
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("First page")));
    ASSERT_TRUE(button("forward")->isEnabled());
    button("forward")->click();
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("Second page")));

    // Find selects the next match and wraps around; a text that is not there is said so.
    button("back")->click();
    // Going back first matters: only the first page contains the word needle. The field and the
    // status label are found by object name, so renaming them in the window breaks this test.
    auto* find = platform::helpWindowWidget()->findChild<QLineEdit*>(QStringLiteral("find"));
    auto* status = platform::helpWindowWidget()->findChild<QLabel*>(QStringLiteral("findStatus"));
    find->setText(QStringLiteral("needle"));
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(b->textCursor().selectedText(), QStringLiteral("needle"));
    EXPECT_TRUE(status->text().isEmpty());
    QTest::keyClick(find, Qt::Key_Return);  // from after the only match: found again from the top
    EXPECT_EQ(b->textCursor().selectedText(), QStringLiteral("needle"));
    // Neither page contains this word, so even the search that wraps around must fail.
    find->setText(QStringLiteral("haystack"));
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(status->text(), QStringLiteral("not found"));
}

TEST_F(HelpWindowTest, OpeningAgainReusesTheWindowAtTheContents) {
    HelpFixture doc;
    platform::showHelpWindow(doc.first);
    QWidget* first = platform::helpWindowWidget();
    clickLink(QStringLiteral("the second page"));
    // Called while the second page is showing. The same widget must come back on the first page,
    // with the earlier history gone so that back is disabled.
    platform::showHelpWindow(doc.first);
    EXPECT_EQ(platform::helpWindowWidget(), first);
    EXPECT_TRUE(document()->toPlainText().startsWith(QStringLiteral("First page")));
    EXPECT_FALSE(button("back")->isEnabled());
    // Quitting help closes it.
    platform::winHelp("Marovelin.HLP", platform::HelpCommand::quit);
    // The window was showing the fixture's first.html, yet quitting under the program's help name
    // closes it, and the pointer is null without another turn of the event loop.
    EXPECT_EQ(platform::helpWindowWidget(), nullptr);
}

// The desktop's browser is a program run directly with the URL; a stand-in records what it got
// and exits with the status it is given.
QString writeOpener(const QTemporaryDir& dir, int status) {
    const QString path = dir.filePath(QStringLiteral("opener-%1").arg(status));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"%1/opened\"\necho 'no browser here' >&2\nexit %2\n")
                .arg(dir.path())
                .arg(status)
                .toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every opener started has ended (or failed to start) and the help window has handled it. The
// wait is a watchdog: about a minute, far beyond what a shell script needs on a loaded machine.
bool openersSettled() {
    for (int k = 0; k < 6000; ++k) {
        const platform::OpenerCounts n = platform::openerCounts();
        if (n.settled == n.started) return true;
        settle(1);
    }
    return false;
}

TEST_F(HelpWindowTest, TheDesktopBrowserGetsTheDocumentAndItsFailureIsReported) {
    HelpFixture doc;
    QTemporaryDir scratch;
    struct Case {
        int status;
        bool webLink;
        bool reported;
    } cases[] = {{0, false, false}, {3, false, true}, {0, true, false}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << (c.webLink ? " web link" : " document"));
        QFile::remove(scratch.filePath(QStringLiteral("opened")));
        platform::setDesktopOpener(writeOpener(scratch, c.status));
        platform::showHelpWindow(doc.first);
        ASSERT_TRUE(button("openInBrowser")->isEnabled());
        const platform::OpenerCounts before = platform::openerCounts();
        if (c.webLink) {
            clickLink(QStringLiteral("on the web"));
            EXPECT_TRUE(document()->toPlainText().startsWith(QStringLiteral("First page")));  // stays here
        } else {
            clickLink(QStringLiteral("to the later part"));
            button("openInBrowser")->click();
        }
        EXPECT_EQ(platform::openerCounts().started, before.started + 1);
        // The opener has ended and the window has dealt with its end: what it reports is there now.
        ASSERT_TRUE(openersSettled());
        const QString expected = c.webLink ? QStringLiteral("https://example.org/waves")
                                           : QUrl::fromLocalFile(doc.first).toString(QUrl::FullyEncoded);
        EXPECT_EQ(readAll(scratch.filePath(QStringLiteral("opened"))), expected);
        QMessageBox* failure = platform::helpWindowWidget()->findChild<QMessageBox*>(QStringLiteral("browserFailure"));
        if (c.reported) {
            ASSERT_NE(failure, nullptr);
            EXPECT_TRUE(failure->text().contains(QStringLiteral("status %1").arg(c.status)));
            EXPECT_TRUE(failure->text().contains(QStringLiteral("no browser here")));
        } else {
            EXPECT_EQ(failure, nullptr);
        }
        platform::closeHelpWindow();
    }
    // An opener that cannot be started is reported too; with none at all the button is off.
    platform::setDesktopOpener(scratch.filePath(QStringLiteral("no-such-program")));
    platform::showHelpWindow(doc.first);
    button("openInBrowser")->click();
    ASSERT_TRUE(openersSettled());
    EXPECT_NE(platform::helpWindowWidget()->findChild<QMessageBox*>(QStringLiteral("browserFailure")), nullptr);
    platform::closeHelpWindow();
    platform::setDesktopOpener(QString());
    platform::showHelpWindow(doc.first);
    EXPECT_FALSE(button("openInBrowser")->isEnabled());
}

TEST_F(HelpWindowTest, ContentsShowsTheProgramsDocumentWithoutAnyBrowser) {
    // TearDown puts the saved opener back, so this change does not reach later tests.
    platform::setDesktopOpener(QString());
    platform::winHelp("Marovelin.hlp", platform::HelpCommand::contents);
    ASSERT_NE(platform::helpWindowWidget(), nullptr);
    EXPECT_EQ(document()->source(), QUrl::fromLocalFile(QString::fromUtf8(platform::helpDocumentPath("Marovelin.hlp"))));
    EXPECT_TRUE(document()->toPlainText().contains(QStringLiteral("Bound states")));
}

TEST(Help, AMissingDocumentIsReportedWithWhereItWasLookedFor) {
    // A failed lookup gives an empty string, not a null pointer.
    EXPECT_STREQ(platform::helpDocumentPath("NoSuchHelpDocument.hlp"), "");
    QString shown;
    // Registered before winHelp, which does not return until the message box is closed. The text
    // is copied out before accept() and checked afterwards; if no box appears, shown stays empty
    // and those checks fail.
    whenModalAppears([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    platform::winHelp("NoSuchHelpDocument.hlp", platform::HelpCommand::contents);
    EXPECT_TRUE(shown.contains(QStringLiteral("NoSuchHelpDocument.html")));
    EXPECT_TRUE(shown.contains(QStringLiteral("not found")));
    // The folders come from the help layer itself, so the message is held to the real search list.
    for (const QString& folder : platform::helpSearchFolders(QCoreApplication::applicationDirPath()))
        EXPECT_TRUE(shown.contains(folder)) << folder.toStdString();
    // Quitting help shows nothing (a message box here would not return).
    platform::winHelp("NoSuchHelpDocument.HLP", platform::HelpCommand::quit);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace mv
