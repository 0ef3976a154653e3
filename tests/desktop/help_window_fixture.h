// The help window under test: a small document with what it must handle, the widgets a user
// reaches in it, and a fixture that closes it and puts the desktop's opener back.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "desktop/help_window.h"
#include "modal_driver.h"

namespace mv::test {

// A small document with what the help window must handle: an internal link far down the
// page, a link to a second local page, a web link and an image.
struct HelpFixture {
    QTemporaryDir dir;
    QString first, second;
    HelpFixture() {
        first = dir.filePath(QStringLiteral("first.html"));
        second = dir.filePath(QStringLiteral("second.html"));
        write(first,
              "<html><head><title>First</title></head><body><h1>First page</h1>"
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

inline QTextBrowser* document() {
    return desktop::helpWindowWidget()->findChild<QTextBrowser*>(QStringLiteral("document"));
}
inline QToolButton* button(const char* name) {
    return desktop::helpWindowWidget()->findChild<QToolButton*>(QString::fromLatin1(name));
}

// Clicks the link whose text is given, as the user would with the mouse.
inline void clickLink(const QString& text) {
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

class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override { savedOpener = desktop::desktopOpener(); }
    void TearDown() override {
        desktop::closeHelpWindow();
        desktop::setDesktopOpener(savedOpener);
    }
    QString savedOpener;
};

}  // namespace mv::test
