// The help layer: the HTML document is found beside the program or in its documentation
// folder and shown in the program's own help window; a missing one is reported in a message box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include "desktop/panel_scroll_bar.h"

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

#include "desktop/help_document.h"
#include "desktop/help_window.h"
#include "help_window_fixture.h"
#include "modal_driver.h"
#include "platform/help.h"

namespace mv {
namespace {

using test::button;
using test::clickLink;
using test::document;
using test::HelpFixture;
using test::HelpWindowTest;

// Writes a minimal page and creates the missing folders above it first, so one call is enough for
// a path as deep as share/doc/marovelin. A failed ASSERT returns from this helper only, and the
// test that called it carries on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
}

TEST(Help, TheDocumentKeepsTheBaseNameOfTheHelpFile) {
    // The name's own extension is replaced whatever its case, and a name without one gets .html
    // added.
    EXPECT_EQ(desktop::helpDocumentName("Marovelin.hlp"), QStringLiteral("Marovelin.html"));
    EXPECT_EQ(desktop::helpDocumentName("Marovelin.HLP"), QStringLiteral("Marovelin.html"));
    EXPECT_EQ(desktop::helpDocumentName("Marovelin"), QStringLiteral("Marovelin.html"));
}

TEST(Help, LooksBesideTheProgramFirstThenInTheDocumentationFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The two candidate places lie side by side under one root: the program's folder bin, and
    // share/doc/marovelin next to it. The search is given only bin, so it has to reach the second
    // place from there.
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString beside = bin + QStringLiteral("/Marovelin.html");
    const QString installed = root.filePath(QStringLiteral("share/doc/marovelin/Marovelin.html"));
    QDir().mkpath(bin);

    // Neither document exists yet, and a search that finds nothing answers with an empty string.
    EXPECT_TRUE(desktop::findHelpDocument(bin, "Marovelin.hlp").isEmpty());
    // The order of the two touch calls matters. With only the installed copy present the search
    // must fall back to it; once both exist, the answer shows which place comes first.
    touch(installed);
    EXPECT_EQ(desktop::findHelpDocument(bin, "Marovelin.hlp"), QFileInfo(installed).absoluteFilePath());
    touch(beside);
    EXPECT_EQ(desktop::findHelpDocument(bin, "Marovelin.hlp"), QFileInfo(beside).absoluteFilePath());
    // A folder of that name is not a document.
    EXPECT_TRUE(desktop::findHelpDocument(bin, "bin.hlp").isEmpty());
}

// True when at least one pixel has exactly this colour. The mask drops the alpha byte, so only
// red, green and blue are compared. One match is enough, so the colour asked for must be one that
// nothing else in the widget is drawn in.
bool showsColour(QWidget* w, QRgb colour) {
    const QImage shown = w->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

TEST_F(HelpWindowTest, ShowsTheDocumentWithImagesLinksBackForwardAndFind) {
    HelpFixture doc;
    desktop::showHelpWindow(doc.first);
    ASSERT_NE(desktop::helpWindowWidget(), nullptr);
    settle(2);
    EXPECT_TRUE(desktop::helpWindowWidget()->isVisible());
    QTextBrowser* b = document();
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("First page")));
    // The fixture fills images/mark.png with this magenta and the page names it by a relative
    // path, so the colour appears only if that path is resolved from the document's folder.
    EXPECT_TRUE(showsColour(b, qRgb(255, 0, 255)));  // the image, found beside the document
    EXPECT_FALSE(button("back")->isEnabled());

    // The internal link scrolls down to its anchor.
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    clickLink(QStringLiteral("to the later part"));
    EXPECT_EQ(b->source().fragment(), QStringLiteral("later"));
    // The anchor's paragraph has a top margin of 3000 pixels, so reaching it takes the bar well
    // past 1000, even though the range ends a window's height short of the document's.
    EXPECT_GT(b->verticalScrollBar()->value(), 1000);
    // A link to another local page opens it here; back and forward walk the history.
    b->verticalScrollBar()->setValue(0);
    clickLink(QStringLiteral("the second page"));
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("Second page")));
    // Clicking a disabled button does nothing, so the test stops here instead of failing later on
    // the wrong page.
    ASSERT_TRUE(button("back")->isEnabled());
    // The jump to the anchor was a visit of its own, so this step leads back to the first page at
    // that anchor; the page's opening text is the same either way.
    button("back")->click();
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("First page")));
    ASSERT_TRUE(button("forward")->isEnabled());
    button("forward")->click();
    EXPECT_TRUE(b->toPlainText().startsWith(QStringLiteral("Second page")));

    // Find selects the next match and wraps around; a text that is not there is said so.
    button("back")->click();
    auto* find = desktop::helpWindowWidget()->findChild<QLineEdit*>(QStringLiteral("find"));
    auto* status = desktop::helpWindowWidget()->findChild<QLabel*>(QStringLiteral("findStatus"));
    find->setText(QStringLiteral("needle"));
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(b->textCursor().selectedText(), QStringLiteral("needle"));
    EXPECT_TRUE(status->text().isEmpty());
    QTest::keyClick(find, Qt::Key_Return);  // from after the only match: found again from the top
    EXPECT_EQ(b->textCursor().selectedText(), QStringLiteral("needle"));
    find->setText(QStringLiteral("haystack"));
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(status->text(), QStringLiteral("not found"));
}

TEST_F(HelpWindowTest, ContentsListsTheSectionsAndOpensTheOneChosen) {
    HelpFixture doc;
    const QString guide = doc.dir.filePath(QStringLiteral("guide.html"));
    // Three heading levels give the list something to indent, and the 2000 pixel margins keep the
    // sections far enough apart for each to have its own scroll position, the last one included.
    HelpFixture::write(guide,
                       "<html><body><h1>Guide</h1><p>Start</p>"
                       "<h2>Free particles</h2><p style=\"margin-bottom: 2000px\">One</p>"
                       "<h3>Two Waves</h3><p style=\"margin-bottom: 2000px\">Two</p>"
                       "<h2>Bound states</h2><p style=\"margin-bottom: 2000px\">Three</p></body></html>");
    desktop::showHelpWindow(guide);
    settle(2);
    auto* sections = desktop::helpWindowWidget()->findChild<QMenu*>(QStringLiteral("sections"));
    ASSERT_NE(sections, nullptr);
    EXPECT_EQ(button("contents")->menu(), sections);
    // QMenu sends this signal just before it pops up. Sending it by hand brings the entries up to
    // date without opening a popup.
    emit sections->aboutToShow();
    QStringList titles;
    for (QAction* a : sections->actions()) titles << a->text();
    // Each level below h1 is indented by two spaces: none for h1, two for h2, four for h3.
    EXPECT_EQ(titles, (QStringList{"Guide", "  Free particles", "    Two Waves", "  Bound states"}));
    // Every control has a name an assistive tool reads.
    int controls = 0;
    for (QWidget* w : desktop::helpWindowWidget()->findChildren<QWidget*>()) {
        // Qt::NoFocus is zero, so this passes over widgets that cannot take the focus, along with
        // hidden ones.
        if (!w->focusPolicy() || !w->isVisible()) continue;
        ++controls;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    EXPECT_GE(controls, 7);  // back, forward, contents, find, previous, next, the guide
    QTextBrowser* b = document();
    int last = -1;
    // The loop starts at 1 because entry 0 is the title at the very top, tried last. With last at
    // -1 the first section may be at any position; each one after it must lie strictly further
    // down.
    for (int k = 1; k < 4; ++k) {
        sections->actions()[k]->trigger();
        settle(1);
        EXPECT_GT(b->verticalScrollBar()->value(), last) << titles[k].toStdString();
        // Choosing an entry also moves the text cursor to its heading. Trimming removes the menu's
        // indentation, so "    Two Waves" is compared as "Two Waves".
        EXPECT_EQ(b->textCursor().block().text(), titles[k].trimmed());
        last = b->verticalScrollBar()->value();
    }
    sections->actions()[0]->trigger();
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
}

// A line wider than the window: the horizontal bar starts at the left with its thumb there, and
// moving it right shows the line's end.
TEST_F(HelpWindowTest, TheHorizontalBarRunsFromLeftToRight) {
    HelpFixture doc;
    const QString wide = doc.dir.filePath(QStringLiteral("wide.html"));
    HelpFixture::write(wide,
                       "<html><body><pre>start ......................................................................"
                       "..............................................................................................."
                       "..................................................................................... end</pre>"
                       "</body></html>");
    // A panel's bars (their own paging style) exist already, as when help is asked for in a run.
    desktop::PanelScrollBar panelBar(Qt::Horizontal, nullptr);
    desktop::showHelpWindow(wide);
    settle(2);
    QTextBrowser* b = document();
    QScrollBar* h = b->horizontalScrollBar();
    // Text in a pre element does not wrap, which gives the bar its range. Without a range the
    // start and the end would coincide and the checks below would mean nothing.
    ASSERT_GT(h->maximum(), 0);
    EXPECT_EQ(h->value(), h->minimum());
    EXPECT_EQ(h->layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(h->invertedAppearance());
    // QScrollBar's own function for filling this option is protected, so the fields the style
    // needs to place the thumb are copied by hand.
    QStyleOptionSlider opt;
    opt.initFrom(h);
    opt.orientation = Qt::Horizontal;
    opt.state |= QStyle::State_Horizontal;
    opt.minimum = h->minimum();
    opt.maximum = h->maximum();
    opt.sliderPosition = opt.sliderValue = h->value();
    opt.pageStep = h->pageStep();
    opt.singleStep = h->singleStep();
    opt.upsideDown = h->invertedAppearance();
    const QRect thumb = h->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, h);
    EXPECT_LT(thumb.center().x(), h->width() / 2);
    // A new cursor stands at the document's first character, and cursorRect answers in viewport
    // coordinates, so its x falls as the view moves right.
    const int startAt = b->cursorRect(QTextCursor(b->document())).x();
    h->setValue(h->maximum());
    EXPECT_LT(b->cursorRect(QTextCursor(b->document())).x(), startAt);  // the start has moved out to the left
}

TEST_F(HelpWindowTest, OpeningAgainReusesTheWindowAtTheContents) {
    HelpFixture doc;
    desktop::showHelpWindow(doc.first);
    QWidget* first = desktop::helpWindowWidget();
    // Leaves the first page, so that reopening has both a page to return to and a history to
    // clear.
    clickLink(QStringLiteral("the second page"));
    desktop::showHelpWindow(doc.first);
    EXPECT_EQ(desktop::helpWindowWidget(), first);
    EXPECT_TRUE(document()->toPlainText().startsWith(QStringLiteral("First page")));
    EXPECT_FALSE(button("back")->isEnabled());
    // Quitting help closes it.
    platform::winHelp("Marovelin.HLP", platform::HelpCommand::quit);
    EXPECT_EQ(desktop::helpWindowWidget(), nullptr);
}

TEST_F(HelpWindowTest, ContentsShowsTheProgramsDocumentWithoutAnyBrowser) {
    // The fixture puts the previous opener back after the test.
    desktop::setDesktopOpener(QString());
    platform::winHelp("Marovelin.hlp", platform::HelpCommand::contents);
    ASSERT_NE(desktop::helpWindowWidget(), nullptr);
    EXPECT_EQ(document()->source(), QUrl::fromLocalFile(QString::fromUtf8(desktop::helpDocumentPath("Marovelin.hlp"))));
    EXPECT_TRUE(document()->toPlainText().contains(QStringLiteral("Bound states")));
}

TEST(Help, AMissingDocumentIsReportedWithWhereItWasLookedFor) {
    EXPECT_STREQ(desktop::helpDocumentPath("NoSuchHelpDocument.hlp"), "");
    QString shown;
    // This has to be set up before winHelp is called, because the message box holds that call
    // until it is closed. The text is copied out while the box exists and checked after the call
    // returns.
    whenModalAppears([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    platform::winHelp("NoSuchHelpDocument.hlp", platform::HelpCommand::contents);
    EXPECT_TRUE(shown.contains(QStringLiteral("NoSuchHelpDocument.html")));
    EXPECT_TRUE(shown.contains(QStringLiteral("not found")));
    for (const QString& folder : desktop::helpSearchFolders(QCoreApplication::applicationDirPath()))
        EXPECT_TRUE(shown.contains(folder)) << folder.toStdString();
    // Quitting help shows nothing (a message box here would not return).
    platform::winHelp("NoSuchHelpDocument.HLP", platform::HelpCommand::quit);
    EXPECT_EQ(desktop::runningDialog(), nullptr);
}

}  // namespace
}  // namespace mv
