// The desktop's browser, started from the help window: it gets the document or the web link,
// and a failure to start it or a failing end is reported in a message box.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

#include "desktop/help_window.h"
#include "help_window_fixture.h"
#include "modal_driver.h"

namespace mv {
namespace {

using test::button;
using test::clickLink;
using test::document;
using test::HelpFixture;
using test::HelpWindowTest;

// The desktop's browser is a program run directly with the URL; a stand-in records what it got
// and exits with the status it is given.
QString writeOpener(const QTemporaryDir& dir, int status) {
    QString path = dir.filePath(QStringLiteral("opener-%1").arg(status));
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
        const desktop::OpenerCounts n = desktop::openerCounts();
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
        desktop::setDesktopOpener(writeOpener(scratch, c.status));
        desktop::showHelpWindow(doc.first);
        ASSERT_TRUE(button("openInBrowser")->isEnabled());
        const desktop::OpenerCounts before = desktop::openerCounts();
        if (c.webLink) {
            clickLink(QStringLiteral("on the web"));
            EXPECT_TRUE(document()->toPlainText().startsWith(QStringLiteral("First page")));  // stays here
        } else {
            clickLink(QStringLiteral("to the later part"));
            button("openInBrowser")->click();
        }
        EXPECT_EQ(desktop::openerCounts().started, before.started + 1);
        // The opener has ended and the window has dealt with its end: what it reports is there now.
        ASSERT_TRUE(openersSettled());
        const QString expected = c.webLink ? QStringLiteral("https://example.org/waves")
                                           : QUrl::fromLocalFile(doc.first).toString(QUrl::FullyEncoded);
        EXPECT_EQ(readAll(scratch.filePath(QStringLiteral("opened"))), expected);
        QMessageBox* failure = desktop::helpWindowWidget()->findChild<QMessageBox*>(QStringLiteral("browserFailure"));
        if (c.reported) {
            ASSERT_NE(failure, nullptr);
            EXPECT_TRUE(failure->text().contains(QStringLiteral("status %1").arg(c.status)));
            EXPECT_TRUE(failure->text().contains(QStringLiteral("no browser here")));
        } else {
            EXPECT_EQ(failure, nullptr);
        }
        desktop::closeHelpWindow();
    }
    // An opener that cannot be started is reported too; with none at all the button is off.
    desktop::setDesktopOpener(scratch.filePath(QStringLiteral("no-such-program")));
    desktop::showHelpWindow(doc.first);
    button("openInBrowser")->click();
    ASSERT_TRUE(openersSettled());
    EXPECT_NE(desktop::helpWindowWidget()->findChild<QMessageBox*>(QStringLiteral("browserFailure")), nullptr);
    desktop::closeHelpWindow();
    desktop::setDesktopOpener(QString());
    desktop::showHelpWindow(doc.first);
    EXPECT_FALSE(button("openInBrowser")->isEnabled());
}

}  // namespace
}  // namespace mv
