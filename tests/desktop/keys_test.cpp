// The keys people expect on the real window: F1 opens help from the main window and from a
// running panel (which keeps running and leaves the help window usable), F10 and Alt alone
// open the menu bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBrowser>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "app/main_window_procedure.h"
#include "desktop/help_document.h"
#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/template_dialog.h"
#include "draw/palette.h"
#include "draw/text_output.h"
#include "modal_driver.h"
#include "platform/help.h"
#include "raster/display.h"
#include "resources/dialog_ids.h"
#include "resources/templates.h"
#include "run/run_protocol.h"

namespace mv {
namespace {

void press(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QKeyEvent up(QEvent::KeyRelease, key, key == Qt::Key_Alt ? Qt::NoModifier : mods);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

QString helpShown() {
    QWidget* w = desktop::helpWindowWidget();
    if (!w || !w->isVisible()) return QString();
    return w->findChild<QTextBrowser*>()->source().toLocalFile();
}

// A key reaches the window procedure packed in the message's value: every key code, each
// modifier and where it was typed come back apart, none taking another's bit.
TEST(KeyMessage, CarriesTheKeyItsModifiersAndWhereItWasTyped) {
    struct Case {
        platform::KeyPress key;
        bool inDialog;
    };
    const Case cases[] = {
        {{platform::keyF1, false, false, false}, false},
        {{platform::keyF1, false, false, false}, true},
        {{'.', true, false, false}, true},
        {{'E', false, true, false}, false},
        {{'9', false, false, true}, true},
        {{platform::keyPause, true, true, true}, true},
        {{platform::keyF12, true, false, true}, false},
    };
    std::set<std::uint32_t> values;
    for (const Case& c : cases) {
        const std::uint32_t value = platform::keyMessage(c.key, c.inDialog);
        values.insert(value);
        const platform::KeyMessage back = platform::keyOfMessage(value);
        SCOPED_TRACE(c.key.key);
        EXPECT_EQ(back.key.key, c.key.key);
        EXPECT_EQ(back.key.control, c.key.control);
        EXPECT_EQ(back.key.shift, c.key.shift);
        EXPECT_EQ(back.key.alt, c.key.alt);
        EXPECT_EQ(back.inDialog, c.inDialog);
    }
    EXPECT_EQ(values.size(), std::size(cases));
}

class KeysTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(desktop::createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
        settle(5);
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        desktop::destroyMainWindowForTest();
        if (draw::paletteExists()) draw::releasePalette();
    }
};

TEST_F(KeysTest, F1InTheMainWindowOpensHelpOtherCombinationsDoNot) {
    const QString document = QString::fromUtf8(desktop::helpDocumentPath("Marovelin.hlp"));
    ASSERT_FALSE(document.isEmpty());
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        bool opens;
    } cases[] = {
        {Qt::Key_F2, Qt::NoModifier, false},
        {Qt::Key_F1, Qt::ControlModifier, false},
        {Qt::Key_F1, Qt::ShiftModifier, false},
        {Qt::Key_F1, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.mods);
        press(desktop::mainWindowWidget(), c.key, c.mods);
        settle(1);
        EXPECT_EQ(helpShown(), c.opens ? document : QString());
    }
    // The window's end quits help.
    desktop::destroyMainWindowForTest();
    EXPECT_EQ(desktop::helpWindowWidget(), nullptr);
}

TEST_F(KeysTest, F10AndAltAloneOpenTheMenuBar) {
    struct Case {
        const char* name;
        std::function<void()> keys;
        bool opens;
    } cases[] = {
        {"F10", [] { press(desktop::mainWindowWidget(), Qt::Key_F10); }, true},
        {"Alt", [] { press(desktop::mainWindowWidget(), Qt::Key_Alt, Qt::AltModifier); }, true},
        {"Shift+F10", [] { press(desktop::mainWindowWidget(), Qt::Key_F10, Qt::ShiftModifier); }, false},
        // Alt held for another key is that key's modifier, not a menu key.
        {"Alt+X",
         [] {
             QWidget* w = desktop::mainWindowWidget();
             QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
             QKeyEvent xDown(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier);
             QKeyEvent xUp(QEvent::KeyRelease, Qt::Key_X, Qt::AltModifier);
             QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
             for (QKeyEvent* e : {&altDown, &xDown, &xUp, &altUp}) QApplication::sendEvent(w, e);
         },
         false},
        // Alt held while the window lost and regained the keyboard (Alt+Tab, a window drag).
        {"Alt across a change of the active window",
         [] {
             QWidget* w = desktop::mainWindowWidget();
             QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
             QEvent activation(QEvent::ActivationChange);
             QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
             for (QEvent* e : std::initializer_list<QEvent*>{&altDown, &activation, &altUp})
                 QApplication::sendEvent(w, e);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.keys();
        settle(2);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (c.opens) {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup, desktop::mainWindowWidget()->menuBar()->actions().first()->menu());
            popup->close();
            settle(1);
        } else {
            EXPECT_EQ(popup, nullptr);
        }
    }
}

// A run whose thread counts its frames, so that the test can see it go on.
std::atomic<int> framesDrawn{0};

unsigned countingThread(void*) {
    raster::Canvas& dc = raster::mainWindowCanvas();
    draw::beginScene(dc);
    for (int frame = 0;; ++frame) {
        raster::presentFrame(dc);
        framesDrawn = frame + 1;
        if (run::frameEndsRun(false)) break;
    }
    return run::endAnimationThread(false);
}

bool stopPanel(platform::DialogHost& dialog, const platform::DialogMessage& m) {
    if (m.kind == platform::MessageKind::command && platform::lowWord(m.command) == platform::commandOk) {
        run::panelStop(dialog, false);
        return true;
    }
    return m.kind == platform::MessageKind::init;
}

// A click on the help window's scroll arrow, through the window system, where a modal dialog
// holds back the input of every window it blocks. True when the document scrolled.
bool helpScrollsOnAClick() {
    QWidget* help = desktop::helpWindowWidget();
    if (!help) return false;
    QScrollBar* bar = help->findChild<QTextBrowser*>()->verticalScrollBar();
    help->resize(400, 200);
    settle(2);
    EXPECT_GT(bar->maximum(), 0);
    bar->setValue(0);
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Vertical;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.subControls = QStyle::SC_All;
    const QRect down = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(help, down.center()));
    settle(1);
    return bar->value() > 0;
}

// The limit only ends a wait for an animation that has stopped for good.
void waitForFrames(int atLeast) {
    QElapsedTimer watchdog;
    watchdog.start();
    while (framesDrawn < atLeast && watchdog.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(KeysTest, F1InARunningPanelOpensAUsableHelpWindowAndTheRunGoesOn) {
    framesDrawn = 0;
    bool checked = false;
    whenModalAppears([&](QWidget* panel) {
        checked = true;
        waitForFrames(5);
        typeKey(panel, Qt::Key_F1);
        settle(2);
        EXPECT_EQ(helpShown(), QString::fromUtf8(desktop::helpDocumentPath("Marovelin.hlp")));
        // The panel is still the modal window and its thread still draws.
        EXPECT_EQ(desktop::runningDialog(), panel);
        const int before = framesDrawn;
        waitForFrames(before + 5);
        EXPECT_GE(framesDrawn.load(), before + 5);

        // The help window takes the mouse while the panel runs: its scroll arrow scrolls.
        EXPECT_TRUE(helpScrollsOnAClick());

        typeKey(panel, Qt::Key_Return);
        EXPECT_FALSE(panel->isVisible());
    });
    run::runDemonstration(run::AnimationEntry{countingThread, false}, resources::twoWavesDialogId, stopPanel);
    EXPECT_TRUE(checked);
    // Help outlives the panel.
    EXPECT_FALSE(helpShown().isEmpty());
}

TEST_F(KeysTest, HelpOpenedBeforeAPanelStaysUsableWhileThePanelRuns) {
    press(desktop::mainWindowWidget(), Qt::Key_F1);
    settle(2);
    ASSERT_FALSE(helpShown().isEmpty());
    bool checked = false;
    whenModalAppears([&](QWidget* panel) {
        checked = true;
        EXPECT_TRUE(helpScrollsOnAClick());
        typeKey(panel, Qt::Key_Return);
    });
    desktop::runTemplateDialog(*resources::findDialogTemplate(resources::twoWavesDialogId), stopPanel,
                               desktop::mainClientWidget());
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace mv
