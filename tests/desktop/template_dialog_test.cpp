// Dialogs built from templates, driven through the real widgets: placement in dialog units,
// the messages a user produces (buttons, Enter, Escape, the close button, scroll bars) and
// scroll bars that move only when the procedure sets them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <vector>

#include "desktop/group_frame.h"
#include "desktop/main_window.h"
#include "desktop/template_dialog.h"
#include "modal_driver.h"
#include "platform/dialog_units.h"
#include "resources/templates.h"

namespace mv {
namespace {

// Runs a small panel of buttons, a label and two scroll bars through real Qt widgets and checks
// which dialog messages come out and where the bars end up. A recording procedure appends every
// message to the shared log, optionally moves the bar in answer, and leaves the running dialog in
// a shared pointer for the test steps. A test hands its steps to the fixture, which queues them
// before the blocking modal call; the steps then act as the user and compare the messages logged
// since a remembered index. The log and the pointer outlive a single dialog, so the log is reset
// before each test and again wherever one test opens several panels.
constexpr int stopId = 1, startId = 2, labelId = 301, hBarId = 201, vBarId = 202;

// The ids 1 and 2 matter: Enter is expected to send command 1, the same as STOP, while Escape and
// the close button send command 2, the same as START.
const platform::ControlTemplate panelControls[] = {
    {platform::ControlKind::defaultPushButton, stopId, "STOP", 10, 200, 50, 14},
    // START is drawn as a default button too in the bound-state panels; Enter still stops.
    {platform::ControlKind::defaultPushButton, startId, "START", 70, 200, 50, 14},
    {platform::ControlKind::staticLeft, labelId, "2.00", 10, 10, 40, 8},
    {platform::ControlKind::horizontalScrollBar, hBarId, nullptr, 10, 30, 120, 9},
    {platform::ControlKind::verticalScrollBar, vBarId, nullptr, 150, 10, 9, 120},
    // Listed after the controls it frames, as resource scripts often have it.
    {platform::ControlKind::groupBox, -1, "Energies", 5, 0, 180, 150},
};
// The last number is the count of entries in panelControls and must change with the array. Place
// (100, 40) becomes 150 by 65 pixels, and size 198 by 230 becomes 297 by 374.
const platform::DialogTemplate panel = {900, nullptr, "MS Sans Serif", 8, 100, 40, 198, 230, false, panelControls, 6};

// What the procedure received, and how it answers scroll messages.
struct Log {
    std::vector<platform::DialogMessage> messages;
    bool follow = false;  // move the bar as a panel does
    // Makes the init message end the dialog with result 7, before it has been shown.
    bool endOnInit = false;
    bool initWhileHidden = false;
    // The bar's position as read on entry to the latest scroll message, before the procedure moves
    // anything; -1 until a scroll message arrives.
    int scrollPosAtMessage = -1;
} logged;

// Set by the procedure on every message, so it is valid from init on. The test steps use it only
// while the dialog is running.
platform::DialogHost* host = nullptr;

// Logs the message before acting on it, so a command that ends the dialog is still recorded.
// Commands other than STOP are declined with false, which leaves the panel open.
bool recordingPanel(platform::DialogHost& dialog, const platform::DialogMessage& m) {
    host = &dialog;
    logged.messages.push_back(m);
    switch (m.kind) {
    case platform::MessageKind::init:
        logged.initWhileHidden = !desktop::controlWidget(dialog, stopId)->isVisible();
        dialog.setItemText(labelId, "Energy\r1.80 eV");
        // The range is set before the position because positions are clamped to the range in
        // force. The starting points 50 and 20 are the base of the expected values in the tests
        // below.
        dialog.setScrollRange(hBarId, 0, 100, false);
        dialog.setScrollPos(hBarId, 50, false);
        dialog.setScrollRange(vBarId, 0, 200, false);
        dialog.setScrollPos(vBarId, 20, false);
        if (logged.endOnInit) dialog.endDialog(7);
        return true;
    case platform::MessageKind::command:
        if (m.command == stopId) {
            dialog.endDialog(1);
            return true;
        }
        return false;
    case platform::MessageKind::hScroll:
    case platform::MessageKind::vScroll: {
        // Any id other than the horizontal bar's is taken to be the vertical bar, which holds
        // while the panel has just these two.
        const int id = m.controlId == hBarId ? hBarId : vBarId;
        const int pos = dialog.scrollPos(id);
        logged.scrollPosAtMessage = pos;
        if (!logged.follow) return true;
        // The horizontal bar goes through the same cases: its left and right codes share their
        // values with up and down. Codes without a case, such as the jumps to either end, the
        // final thumb position and end scroll, leave the bar where it is even when following.
        switch (m.code) {
        case platform::scrollLineUp: dialog.setScrollPos(id, pos - 1, true); break;
        case platform::scrollLineDown: dialog.setScrollPos(id, pos + 1, true); break;
        case platform::scrollPageUp: dialog.setScrollPos(id, pos - 10, true); break;
        case platform::scrollPageDown: dialog.setScrollPos(id, pos + 10, true); break;
        case platform::scrollThumbTrack: dialog.setScrollPos(id, m.position, true); break;
        default: break;
        }
        return true;
    }
    }
    return false;
}

// Returns a copy, so messages logged later do not disturb a result already taken. The index must
// come from the log's size since its last reset.
std::vector<platform::DialogMessage> messagesSince(std::size_t from) {
    return std::vector<platform::DialogMessage>(logged.messages.begin() + static_cast<long>(from),
                                                logged.messages.end());
}

// The cast is unchecked, so the id must be that of one of the two bars, and a dialog must be
// running for host to be usable.
QScrollBar* bar(int id) { return static_cast<QScrollBar*>(desktop::controlWidget(*host, id)); }

// Asks the bar's own style where an arrow, the trough or the thumb lies, in the bar's coordinates.
// The option is filled from the bar's present state, so a rectangle goes stale once the thumb
// moves and has to be fetched again.
QRect subControl(QScrollBar* b, QStyle::SubControl which) {
    QStyleOptionSlider opt;
    opt.initFrom(b);
    opt.subControls = QStyle::SC_All;
    opt.orientation = b->orientation();
    opt.minimum = b->minimum();
    opt.maximum = b->maximum();
    opt.sliderPosition = b->sliderPosition();
    opt.sliderValue = b->value();
    opt.singleStep = b->singleStep();
    opt.pageStep = b->pageStep();
    opt.upsideDown = false;
    // Styles read the orientation from this state flag as well as from the orientation field.
    if (b->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, which, b);
}

// Panels at their template's place and size, as in the classic arrangement.
class TemplateDialogTest : public testing::Test {
protected:
    ClassicArrangement classic;
    // A main window procedure that declines every message; the window is there just to be the
    // panel's parent.
    static bool quiet(platform::WindowMessage, std::uint32_t) { return false; }
    void SetUp() override {
        logged = Log{};
        host = nullptr;
        // A fatal failure here makes the test body be skipped, while TearDown still runs.
        ASSERT_NE(desktop::createMainWindow(quiet, resources::programResources()), nullptr);
        settle(10);
    }
    void TearDown() override { desktop::destroyMainWindowForTest(); }

    // Runs the panel with steps done while it is open; the steps end it (or the guard does).
    int runPanel(const std::function<void(QWidget*)>& steps) {
        // The steps have to be registered first, because the next call does not return until the
        // dialog has ended. Its return value is the number given to endDialog.
        whenModalAppears(steps);
        return desktop::runTemplateDialog(panel, recordingPanel, desktop::mainClientWidget());
    }
};

TEST_F(TemplateDialogTest, ControlsArePlacedInDialogUnitsOnAThinBorderedPopup) {
    // A horizontal unit is 1.5 pixels and a vertical one 1.625, rounded to the nearest pixel: 1
    // becomes 2 either way, and 3 vertical units are 4.875, so 5.
    static_assert(platform::dialogUnitsToPixelsX(4) == 6 && platform::dialogUnitsToPixelsY(8) == 13);
    static_assert(platform::dialogUnitsToPixelsX(1) == 2 && platform::dialogUnitsToPixelsY(1) == 2 &&
                  platform::dialogUnitsToPixelsY(3) == 5);
    const int result = runPanel([](QWidget* dialog) {
        // A child of the main window's client area, no window of its own.
        EXPECT_FALSE(dialog->isWindow());
        EXPECT_EQ(dialog->parentWidget(), desktop::mainClientWidget());
        // The client area at (x, y) of the main window's client area; the one-pixel border
        // lies outside it.
        const QPoint origin = desktop::mainClientWidget()->mapToGlobal(QPoint(150, 65));
        // The widget includes its border, so its corner sits one pixel up and left of the client
        // origin, and its size is two pixels larger each way.
        EXPECT_EQ(dialog->mapToGlobal(QPoint(0, 0)), origin - QPoint(1, 1));
        EXPECT_EQ(dialog->size(), QSize(297 + 2, 374 + 2));
        for (const platform::ControlTemplate& c : panelControls) {
            // The group box has id -1 and is looked up by its type further down instead.
            if (c.id < 0) continue;
            // Child geometry counts from the widget's corner, hence the 1 for the border. STOP at
            // (10, 200) sized 50 by 14 is expected at (16, 326) with 75 by 23 pixels.
            const QRect expected(1 + platform::dialogUnitsToPixelsX(c.x), 1 + platform::dialogUnitsToPixelsY(c.y),
                                 platform::dialogUnitsToPixelsX(c.cx), platform::dialogUnitsToPixelsY(c.cy));
            EXPECT_EQ(desktop::controlWidget(*host, c.id)->geometry(), expected) << c.id;
        }
        EXPECT_EQ(bar(hBarId)->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar(vBarId)->orientation(), Qt::Vertical);
        // The group box lies under the controls it frames.
        const QPoint onBar = bar(hBarId)->geometry().center();
        // childAt gives the topmost child at a point. Qt stacks later siblings on top, so a frame
        // created last and left there would be returned in place of the bar and take its mouse
        // clicks.
        EXPECT_EQ(dialog->childAt(onBar), bar(hBarId));
        // A failed ASSERT leaves just this lambda, not the test; the dialog is then still open and
        // the guard has to end it.
        ASSERT_NE(dialog->findChild<desktop::GroupFrame*>(), nullptr);
        EXPECT_EQ(dialog->findChild<desktop::GroupFrame*>()->title(), QStringLiteral("Energies"));
        // Texts: a carriage return breaks the line.
        EXPECT_EQ(static_cast<QLabel*>(desktop::controlWidget(*host, labelId))->text(),
                  QStringLiteral("Energy\n1.80 eV"));
        EXPECT_EQ(static_cast<QPushButton*>(desktop::controlWidget(*host, stopId))->text(), QStringLiteral("STOP"));
        EXPECT_TRUE(static_cast<QPushButton*>(desktop::controlWidget(*host, stopId))->isDefault());
        EXPECT_EQ(desktop::controlWidget(*host, 999), nullptr);
        typeKey(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(result, 1);
    ASSERT_FALSE(logged.messages.empty());
    EXPECT_EQ(logged.messages[0].kind, platform::MessageKind::init);
    EXPECT_TRUE(logged.initWhileHidden);
}

TEST_F(TemplateDialogTest, EnterGivesCommandOneEscapeAndTheCloseButtonCommandTwo) {
    const int result = runPanel([](QWidget* dialog) {
        // Taken after init has been logged, so the counts below cover the user's actions alone.
        std::size_t from = logged.messages.size();
        typeKey(dialog, Qt::Key_Escape);
        dialog->close();
        // START's own id is 2, so its click cannot be told from Escape or closing, and all three
        // messages can be checked in one loop.
        static_cast<QPushButton*>(desktop::controlWidget(*host, startId))->click();
        auto got = messagesSince(from);
        ASSERT_EQ(got.size(), 3u);
        for (const platform::DialogMessage& m : got) {
            EXPECT_EQ(m.kind, platform::MessageKind::command);
            EXPECT_EQ(m.command, 2u);
        }
        // The procedure ignored them: the dialog is still open.
        EXPECT_TRUE(dialog->isVisible());
        from = logged.messages.size();
        // Enter stops even when the START button has the focus.
        typeKey(desktop::controlWidget(*host, startId), Qt::Key_Enter);
        got = messagesSince(from);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].command, 1u);
        // The dialog is already hidden when the key call returns, although the steps are still
        // running inside it.
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(result, 1);
}

TEST_F(TemplateDialogTest, ScrollActionsReachTheProcedureWithTheirCodes) {
    struct Case {
        int barId;
        QAbstractSlider::SliderAction action;
        platform::MessageKind kind;
        int code;
        // Where the bar ends if the procedure follows, from 50 for the horizontal bar and 20 for
        // the vertical one: a line is 1, a page 10. The jumps to minimum and maximum stay at 50
        // because the procedure has no case for their codes.
        int followedPosition;
    } cases[] = {
        {hBarId, QAbstractSlider::SliderSingleStepAdd, platform::MessageKind::hScroll, platform::scrollLineRight, 51},
        {hBarId, QAbstractSlider::SliderSingleStepSub, platform::MessageKind::hScroll, platform::scrollLineLeft, 49},
        {hBarId, QAbstractSlider::SliderPageStepAdd, platform::MessageKind::hScroll, platform::scrollPageRight, 60},
        {hBarId, QAbstractSlider::SliderPageStepSub, platform::MessageKind::hScroll, platform::scrollPageLeft, 40},
        {hBarId, QAbstractSlider::SliderToMinimum, platform::MessageKind::hScroll, platform::scrollLeft, 50},
        {hBarId, QAbstractSlider::SliderToMaximum, platform::MessageKind::hScroll, platform::scrollRight, 50},
        {vBarId, QAbstractSlider::SliderSingleStepAdd, platform::MessageKind::vScroll, platform::scrollLineDown, 21},
        {vBarId, QAbstractSlider::SliderSingleStepSub, platform::MessageKind::vScroll, platform::scrollLineUp, 19},
        {vBarId, QAbstractSlider::SliderPageStepAdd, platform::MessageKind::vScroll, platform::scrollPageDown, 30},
    };
    for (bool follow : {false, true}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "bar " << k.barId << " action " << k.action << " follow " << follow);
            // Each case opens a new panel, so the log starts afresh; follow has to be set after
            // the reset, which clears it.
            logged = Log{};
            logged.follow = follow;
            runPanel([&](QWidget* dialog) {
                QScrollBar* b = bar(k.barId);
                const int before = b->value();
                const std::size_t from = logged.messages.size();
                // Qt on its own would adjust the slider position and then the value for this
                // action. The checks below make sure that neither sticks unless the procedure sets
                // it.
                b->triggerAction(k.action);
                const auto got = messagesSince(from);
                // Exactly one message: with no button or key to release, no end scroll follows.
                ASSERT_EQ(got.size(), 1u);
                EXPECT_EQ(got[0].kind, k.kind);
                EXPECT_EQ(got[0].controlId, k.barId);
                EXPECT_EQ(got[0].code, k.code);
                // During the message the bar still stands where the procedure last put it.
                EXPECT_EQ(logged.scrollPosAtMessage, before);
                const int expected = follow ? k.followedPosition : before;
                EXPECT_EQ(b->value(), expected);
                // The slider position is where the thumb is drawn. It is checked apart from the
                // value, as Qt can hold the two at different numbers.
                EXPECT_EQ(b->sliderPosition(), expected);
                EXPECT_EQ(host->scrollPos(k.barId), expected);
                typeKey(dialog, Qt::Key_Return);
            });
        }
    }
}

TEST_F(TemplateDialogTest, MouseOnArrowsTroughAndThumbGivesTheSystemScrollSequence) {
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow ? "procedure moves the bar" : "procedure leaves the bar");
        logged = Log{};
        logged.follow = follow;
        runPanel([&](QWidget* dialog) {
            QScrollBar* b = bar(hBarId);
            auto codes = [](std::size_t from) {
                std::vector<int> c;
                for (const platform::DialogMessage& m : messagesSince(from)) c.push_back(m.code);
                return c;
            };
            // Arrow: a line step, then end scroll when the button is released.
            std::size_t from = logged.messages.size();
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, subControl(b, QStyle::SC_ScrollBarAddLine).center());
            EXPECT_EQ(codes(from), (std::vector<int>{platform::scrollLineRight, platform::scrollEnd}));
            EXPECT_EQ(b->value(), follow ? 51 : 50);

            // Trough left of the thumb: a page step, then end scroll.
            from = logged.messages.size();
            const QRect subPage = subControl(b, QStyle::SC_ScrollBarSubPage);
            ASSERT_FALSE(subPage.isEmpty());
            // Two pixels in from the trough's left end keeps the click as far from the thumb as
            // the trough allows.
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(subPage.left() + 2, subPage.center().y()));
            EXPECT_EQ(codes(from), (std::vector<int>{platform::scrollPageLeft, platform::scrollEnd}));
            const int afterPage = follow ? 41 : 50;
            EXPECT_EQ(b->value(), afterPage);

            // Thumb dragged to the right: thumb track with the dragged positions, thumb
            // position with the last one on release, then end scroll.
            from = logged.messages.size();
            // Fetched only now, since the page step may have moved the thumb.
            const QPoint grip = subControl(b, QStyle::SC_ScrollBarSlider).center();
            QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, grip);
            QTest::mouseMove(b, grip + QPoint(20, 0));
            QTest::mouseMove(b, grip + QPoint(40, 0));
            QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, grip + QPoint(40, 0));
            const auto got = messagesSince(from);
            ASSERT_GE(got.size(), 3u);
            // The number of track messages is left open; everything before the last two must be
            // one. Adding to k rather than subtracting from the size avoids unsigned wraparound.
            for (std::size_t k = 0; k + 2 < got.size(); ++k) EXPECT_EQ(got[k].code, platform::scrollThumbTrack);
            const platform::DialogMessage& lastTrack = got[got.size() - 3];
            EXPECT_GT(lastTrack.position, afterPage);
            EXPECT_EQ(got[got.size() - 2].code, platform::scrollThumbPosition);
            EXPECT_EQ(got[got.size() - 2].position, lastTrack.position);
            EXPECT_EQ(got.back().code, platform::scrollEnd);
            // The procedure ignores the thumb position code, so when following, the last track
            // message has already put the bar here. When not, the thumb returns to 50 after the
            // release.
            EXPECT_EQ(b->value(), follow ? lastTrack.position : afterPage);
            typeKey(dialog, Qt::Key_Return);
        });
    }
}

TEST_F(TemplateDialogTest, VerticalBarsHaveTheirMinimumAtTheTop) {
    runPanel([](QWidget* dialog) {
        QScrollBar* b = bar(vBarId);
        const QRect up = subControl(b, QStyle::SC_ScrollBarSubLine);
        const QRect down = subControl(b, QStyle::SC_ScrollBarAddLine);
        EXPECT_LT(up.center().y(), down.center().y());
        const std::size_t from = logged.messages.size();
        // Clicking the upper arrow ties the geometry to the message: the top of the bar must mean
        // line up, towards the minimum.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, up.center());
        const auto got = messagesSince(from);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0].kind, platform::MessageKind::vScroll);
        EXPECT_EQ(got[0].code, platform::scrollLineUp);
        typeKey(dialog, Qt::Key_Return);
    });
}

TEST_F(TemplateDialogTest, TabReachesTheBarsAfterTheButtonsWhoseKeysGiveTheMouseScrollCodes) {
    using C = std::vector<int>;
    // The horizontal bar is compared with the same constants, so Right is expected as down and
    // Left as up.
    constexpr int up = platform::scrollLineUp, down = platform::scrollLineDown, end = platform::scrollEnd;
    // Round brackets are needed: they make ten copies of the code, where braces would make a list
    // of two numbers.
    const C tenUp(10, up), tenDown(10, down);
    struct Case {
        int barId;
        int key;
        C codes;            // the codes of the press and the release, in order
        int thumbPosition;  // the position the thumb codes carry, -1 if none
    } cases[] = {
        {hBarId, Qt::Key_Right, {down, end}, -1},
        {hBarId, Qt::Key_Left, {up, end}, -1},
        {vBarId, Qt::Key_Down, {down, end}, -1},
        {vBarId, Qt::Key_Up, {up, end}, -1},
        {hBarId, Qt::Key_Home, {platform::scrollThumbTrack, platform::scrollThumbPosition, end}, 0},
        {hBarId, Qt::Key_End, {platform::scrollThumbTrack, platform::scrollThumbPosition, end}, 100},
        {vBarId, Qt::Key_End, {platform::scrollThumbTrack, platform::scrollThumbPosition, end}, 200},
        // Across the bar the arrows are not its keys: they go on to the panel.
        {hBarId, Qt::Key_Up, {}, -1},
        {vBarId, Qt::Key_Right, {}, -1},
    };
    // follow stays false here, so the bars rest at 50 and 20 throughout and no case depends on the
    // one before. Home and End still carry the range's ends, 0 and 100 or 200.
    runPanel([&](QWidget* dialog) {
        // The panel's window becomes the active one a moment after it shows (later on a slow or
        // sanitized build); its first focus is read once it has (a generous watchdog, no measure).
        for (int k = 0; k < 2000 && QApplication::focusWidget() == nullptr; ++k) QTest::qWait(5);
        // STOP takes the first focus; Tab goes on to START, then the bars in the panel's order.
        EXPECT_EQ(dialog->focusWidget(), desktop::controlWidget(*host, stopId));
        // STOP already has the focus, so the list begins with its successor and closes the circle
        // at STOP. The label and the group box are passed over.
        const int order[] = {startId, hBarId, vBarId, stopId};
        for (int id : order) {
            // The focus widget is read afresh for each Tab, so the key goes to the control reached
            // by the previous one.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), desktop::controlWidget(*host, id)) << "Tab to " << id;
        }
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "bar " << k.barId << " key " << k.key);
            // The key is typed at the dialog, so the focus decides which bar answers.
            bar(k.barId)->setFocus();
            const std::size_t from = logged.messages.size();
            typeKey(dialog, k.key);
            C got;
            for (const platform::DialogMessage& m : messagesSince(from)) {
                got.push_back(m.code);
                EXPECT_EQ(m.controlId, k.barId);
                EXPECT_EQ(m.kind, k.barId == hBarId ? platform::MessageKind::hScroll : platform::MessageKind::vScroll);
                if (m.code == platform::scrollThumbTrack || m.code == platform::scrollThumbPosition) {
                    EXPECT_EQ(m.position, k.thumbPosition);
                }
            }
            EXPECT_EQ(got, k.codes);
        }
        // PageUp and PageDown: ten lines, one end.
        for (int key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
            const std::size_t from = logged.messages.size();
            typeKey(dialog, key);
            C expected = key == Qt::Key_PageDown ? tenDown : tenUp;
            expected.push_back(end);
            C got;
            for (const platform::DialogMessage& m : messagesSince(from)) got.push_back(m.code);
            EXPECT_EQ(got, expected) << "key " << key;
        }
        // Enter stops whatever has the focus.
        typeKey(dialog, Qt::Key_Return);
    });
}

TEST_F(TemplateDialogTest, EachWheelNotchOverABarIsOneLineStep) {
    // Set after SetUp has reset the log and before the panel opens.
    logged.follow = true;
    runPanel([&](QWidget* dialog) {
        QScrollBar* b = bar(hBarId);
        // The turns run in order on one bar and depend on each other: 50, then 51, then two lines
        // back to 49, and finally 48 once the two halves of 60 add up to a notch of 120. A turn of
        // several notches has a single end scroll.
        struct Turn {
            int delta;
            std::vector<int> codes;
            int value;
        } turns[] = {
            {-120, {platform::scrollLineDown, platform::scrollEnd}, 51},
            {240, {platform::scrollLineUp, platform::scrollLineUp, platform::scrollEnd}, 49},
            {60, {}, 49},                                             // half a notch moves nothing yet...
            {60, {platform::scrollLineUp, platform::scrollEnd}, 48},  // ...the other half does
        };
        for (const Turn& t : turns) {
            const std::size_t from = logged.messages.size();
            const QPoint at = b->rect().center();
            // The turn is given as a vertical angle with no pixel distance, as from an ordinary
            // mouse wheel, and the horizontal bar is expected to obey it too.
            QWheelEvent wheel(at, b->mapToGlobal(at), QPoint(), QPoint(0, t.delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // sendEvent delivers before it returns, so the messages can be read at once.
            QApplication::sendEvent(b, &wheel);
            std::vector<int> got;
            for (const platform::DialogMessage& m : messagesSince(from)) got.push_back(m.code);
            EXPECT_EQ(got, t.codes) << "delta " << t.delta;
            EXPECT_EQ(b->value(), t.value);
        }
        typeKey(dialog, Qt::Key_Return);
    });
}

TEST_F(TemplateDialogTest, PositionsAreKeptInsideTheRange) {
    runPanel([](QWidget* dialog) {
        // Called from the steps rather than from the procedure. Beyond either end the position
        // stops at that end: 150 becomes 100 and -5 becomes 0.
        host->setScrollPos(hBarId, 150, true);
        EXPECT_EQ(host->scrollPos(hBarId), 100);
        host->setScrollPos(hBarId, -5, true);
        EXPECT_EQ(host->scrollPos(hBarId), 0);
        host->setScrollPos(vBarId, 180, true);
        // Shrinking the range pulls the position along: 180 lies outside 0 to 90 and becomes 90.
        host->setScrollRange(vBarId, 0, 90, true);
        EXPECT_EQ(host->scrollPos(vBarId), 90);
        // None of this is a user's action: no scroll message.
        for (const platform::DialogMessage& m : logged.messages) EXPECT_NE(m.kind, platform::MessageKind::vScroll);
        typeKey(dialog, Qt::Key_Return);
    });
}

TEST_F(TemplateDialogTest, EndingTheDialogDuringInitNeverShowsIt) {
    logged.endOnInit = true;
    bool appeared = false;
    QTimer probe;
    // Polls each millisecond and latches, so a dialog that ran for a moment and went away again is
    // still noticed if a tick falls within it.
    QObject::connect(&probe, &QTimer::timeout, [&] { appeared = appeared || desktop::runningDialog(); });
    probe.start(1);
    // Called directly and not through runPanel, whose steps wait for a dialog that must not appear
    // here. The 7 is what init passed to endDialog.
    EXPECT_EQ(desktop::runTemplateDialog(panel, recordingPanel, desktop::mainClientWidget()), 7);
    settle();
    EXPECT_FALSE(appeared);
    // Init alone was logged: ending the dialog there sends the procedure nothing more.
    EXPECT_EQ(logged.messages.size(), 1u);
}

}  // namespace
}  // namespace mv
