// The real main window, created offscreen without its message loop: title, maximised black
// client area, the menu against its table, the messages to the window procedure, Clear Screen,
// the About box and what resizing and restoring do to the picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/headless_runner.h"
#include "app/main_window_procedure.h"
#include "desktop/main_window.h"
#include "desktop/screen_presenter.h"
#include "draw/palette.h"
#include "draw/text_output.h"
#include "modal_driver.h"
#include "platform/dialog_units.h"
#include "platform/layout_scale.h"
#include "raster/display.h"
#include "resources/dialog_ids.h"
#include "resources/templates.h"
#include "run/run_protocol.h"
#include "support/test_demonstration.h"

namespace mv {
namespace {

struct Received {
    platform::WindowMessage message;
    std::uint32_t command;
    bool windowVisible;
};
std::vector<Received> received;

// The window's life and its menu commands; the cleared picture and keys are not recorded.
bool lifeOrCommand(platform::WindowMessage message) {
    return message == platform::WindowMessage::create || message == platform::WindowMessage::command ||
           message == platform::WindowMessage::destroy;
}

bool recordingProcedure(platform::WindowMessage message, std::uint32_t command) {
    if (!lifeOrCommand(message)) return false;
    QMainWindow* w = desktop::mainWindowWidget();
    received.push_back(Received{message, command, w && w->isVisible()});
    return false;
}

// The window becomes maximised and its client area takes its final size.
void waitForLayout() {
    for (int k = 0; k < 100; ++k) {
        settle(1);
        QWidget* client = desktop::mainClientWidget();
        const platform::Rect r = raster::mainWindowCanvas().clientRect();
        if (client && client->isVisible() && r.right == client->width() && r.bottom == client->height()) return;
    }
}

int nonBlackPixels(const raster::Canvas& dc) {
    const platform::Rect r = dc.clientRect();
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += !(dc.pixel(x, y) == draw::black);
    return n;
}

int nonBlackOnScreen() {
    const QImage shown = desktop::mainClientWidget()->grab().toImage();
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) n += (shown.pixel(x, y) & 0xFFFFFF) != 0;
    return n;
}

QAction* menuAction(std::uint32_t command) {
    for (QAction* top : desktop::mainWindowWidget()->menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator() && a->data().toUInt() == command) return a;
    return nullptr;
}

class MainWindowTest : public testing::Test {
protected:
    void open(platform::WindowProcedure procedure) {
        received.clear();
        ASSERT_NE(desktop::createMainWindow(procedure, resources::programResources()), nullptr);
        waitForLayout();
    }
    void TearDown() override {
        desktop::destroyMainWindowForTest();
        if (draw::paletteExists()) draw::releasePalette();
    }
};

TEST_F(MainWindowTest, IsTheMaximisedWindowWaveWithABlackClientArea) {
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "arranged");
        desktop::setClassicArrangement(classic);
        open(recordingProcedure);
        QMainWindow* w = desktop::mainWindowWidget();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Wave"));
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        EXPECT_TRUE(w->isVisible());
        // The canvas is the layout's size (classic) or the picture's; on this screen either fits
        // at scale 1.
        const platform::Rect r = raster::mainWindowCanvas().clientRect();
        EXPECT_EQ(r.right, classic ? platform::layoutExtent().cx : platform::arrangedPictureExtent.right);
        EXPECT_EQ(r.bottom, classic ? platform::layoutExtent().cy : platform::arrangedPictureExtent.bottom);
        EXPECT_EQ(raster::mainWindowCanvas().scaleEighths(), 8);
        EXPECT_LE(r.right, desktop::mainClientWidget()->width());
        EXPECT_LE(r.bottom, desktop::mainClientWidget()->height());
        EXPECT_DOUBLE_EQ(raster::mainWindowCanvas().devicePixelRatio(),
                         desktop::mainClientWidget()->devicePixelRatioF());
        EXPECT_EQ(nonBlackPixels(raster::mainWindowCanvas()), 0);
        EXPECT_EQ(nonBlackOnScreen(), 0);
        desktop::destroyMainWindowForTest();
        if (draw::paletteExists()) draw::releasePalette();
    }
    desktop::setClassicArrangement(false);
}

TEST_F(MainWindowTest, TheScreenShowsTheCanvas) {
    open(recordingProcedure);
    raster::Canvas& dc = raster::mainWindowCanvas();
    raster::Brush green = raster::createBrush(platform::rgb(15, 255, 15));
    dc.fillRect(platform::Rect{20, 30, 60, 50}, green);
    raster::deleteBrush(green);
    const QImage shown = desktop::mainClientWidget()->grab().toImage();
    EXPECT_EQ(shown.pixel(20, 30) & 0xFFFFFF, 0x0FFF0Fu);
    EXPECT_EQ(shown.pixel(59, 49) & 0xFFFFFF, 0x0FFF0Fu);
    EXPECT_EQ(shown.pixel(60, 50) & 0xFFFFFF, 0u);
    EXPECT_EQ(shown.pixel(19, 29) & 0xFFFFFF, 0u);
}

TEST_F(MainWindowTest, CreateComesOnceBeforeTheWindowIsShownAndDestroyWhenItCloses) {
    enum class Closing { closeBox, closeMainWindow };
    for (Closing how : {Closing::closeBox, Closing::closeMainWindow}) {
        SCOPED_TRACE(how == Closing::closeBox ? "close box" : "closeMainWindow");
        open(recordingProcedure);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].message, platform::WindowMessage::create);
        EXPECT_FALSE(received[0].windowVisible);
        if (how == Closing::closeBox) {
            desktop::mainWindowWidget()->close();
        } else {
            platform::closeMainWindow();
        }
        settle();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[1].message, platform::WindowMessage::destroy);
        EXPECT_EQ(desktop::mainWindowWidget(), nullptr);
        desktop::destroyMainWindowForTest();
        EXPECT_EQ(received.size(), 2u);
    }
}

TEST_F(MainWindowTest, MenuHasTheTableItemsInOrderAndSendsTheirIdentifiers) {
    open(recordingProcedure);
    struct Entry {
        std::string popup, text;
        std::uint32_t command;
    };
    std::vector<Entry> built, table;
    std::vector<QAction*> actions;
    for (QAction* top : desktop::mainWindowWidget()->menuBar()->actions()) {
        ASSERT_NE(top->menu(), nullptr);
        for (QAction* a : top->menu()->actions()) {
            if (a->isSeparator()) {
                built.push_back(Entry{top->text().toStdString(), "(separator)", 0});
            } else {
                built.push_back(Entry{top->text().toStdString(), a->text().toStdString(), a->data().toUInt()});
                actions.push_back(a);
            }
        }
    }
    for (int k = 0; k < resources::programMenuCount; ++k) {
        table.push_back(Entry{resources::programMenu[k].popup,
                              resources::programMenu[k].text ? resources::programMenu[k].text : "(separator)",
                              resources::programMenu[k].command});
    }
    ASSERT_EQ(built.size(), table.size());
    for (std::size_t k = 0; k < table.size(); ++k) {
        EXPECT_EQ(built[k].popup, table[k].popup) << k;
        EXPECT_EQ(built[k].text, table[k].text) << k;
        EXPECT_EQ(built[k].command, table[k].command) << k;
    }
    // Three popups, in the order File, Functions, Help.
    const QList<QAction*> tops = desktop::mainWindowWidget()->menuBar()->actions();
    ASSERT_EQ(tops.size(), 3);
    EXPECT_EQ(tops[0]->text(), QStringLiteral("File"));
    EXPECT_EQ(tops[1]->text(), QStringLiteral("Functions"));
    EXPECT_EQ(tops[2]->text(), QStringLiteral("Help"));

    // Choosing an item sends its identifier with a zero high word.
    received.clear();
    for (QAction* a : actions) {
        a->trigger();
        settle(2);
    }
    std::vector<std::uint32_t> sent, expected;
    for (const Received& r : received) {
        EXPECT_EQ(r.message, platform::WindowMessage::command);
        sent.push_back(r.command);
    }
    for (const Entry& e : table)
        if (e.command != 0) expected.push_back(e.command);
    EXPECT_EQ(sent, expected);
}

TEST_F(MainWindowTest, ClearScreenLeavesEveryPixelOfTheClientAreaBlack) {
    open(app::mainWindowProcedure);
    ASSERT_TRUE(draw::paletteExists());
    raster::Canvas& dc = raster::mainWindowCanvas();
    dc.fillRect(platform::Rect{0, 0, 200, 100}, draw::Palette.brushGreen);
    dc.selectPen(draw::Palette.penRed1);
    const platform::Rect r = dc.clientRect();
    const platform::Point diagonal[] = {{0, 0}, {r.right - 1, r.bottom - 1}};
    dc.polyline(diagonal, 2);
    dc.frameRect(r, draw::Palette.brushLightGrey);
    settle();
    ASSERT_GT(nonBlackPixels(dc), 0);

    QAction* clear = menuAction(resources::commandClearScreen);
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    settle();
    EXPECT_EQ(nonBlackPixels(dc), 0);
    EXPECT_EQ(nonBlackOnScreen(), 0);
}

TEST_F(MainWindowTest, ACommandWithANonZeroHighWordDoesNothing) {
    open(app::mainWindowProcedure);
    raster::Canvas& dc = raster::mainWindowCanvas();
    dc.fillRect(platform::Rect{0, 0, 50, 50}, draw::Palette.brushGreen);
    const int drawn = nonBlackPixels(dc);
    for (std::uint32_t high : {1u, 0x300u, 0xFFFFu}) {
        EXPECT_FALSE(
            app::mainWindowProcedure(platform::WindowMessage::command, (high << 16) | resources::commandClearScreen));
        EXPECT_FALSE(app::mainWindowProcedure(platform::WindowMessage::command, (high << 16) | resources::commandExit));
    }
    settle();
    EXPECT_EQ(nonBlackPixels(dc), drawn);
    EXPECT_NE(desktop::mainWindowWidget(), nullptr);
    EXPECT_TRUE(draw::paletteExists());
}

TEST_F(MainWindowTest, AboutBoxClosesOnlyOnCommandOne) {
    open(app::mainWindowProcedure);
    bool checked = false;
    whenModalAppears([&](QWidget* about) {
        checked = true;
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Marovelin"));
        EXPECT_FALSE(about->windowFlags() & Qt::FramelessWindowHint);
        // Centred over the main window.
        const QPoint centre = desktop::mainWindowWidget()->geometry().center();
        EXPECT_LE((about->geometry().center() - centre).manhattanLength(), 40);
        const auto buttons = about->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
        bool credits = false;
        for (QLabel* l : about->findChildren<QLabel*>()) {
            credits = credits || l->text().startsWith(QStringLiteral("Superposition of stationary Quantum Waves\n"));
            // Every line fits its control: nothing wraps or is cut off.
            const QFontMetrics metrics(l->font());
            const QStringList lines = l->text().split(QLatin1Char('\n'));
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line), l->width()) << line.toStdString();
            EXPECT_LE(lines.size() * metrics.height(), l->height()) << l->text().toStdString();
            EXPECT_GE(QFontInfo(l->font()).pixelSize(), 9);
        }
        EXPECT_TRUE(credits);

        // The main window cannot be closed while the box is open.
        desktop::mainWindowWidget()->close();
        EXPECT_NE(desktop::mainWindowWidget(), nullptr);

        typeKey(about, Qt::Key_Escape);
        EXPECT_TRUE(about->isVisible());
        about->close();
        EXPECT_TRUE(about->isVisible());
        typeKey(about, Qt::Key_Return);
        EXPECT_FALSE(about->isVisible());
    });
    QAction* aboutItem = menuAction(resources::commandAbout);
    ASSERT_NE(aboutItem, nullptr);
    aboutItem->trigger();
    settle();
    EXPECT_TRUE(checked);
    EXPECT_EQ(desktop::runningDialog(), nullptr);

    // The OK button closes it as well.
    checked = false;
    whenModalAppears([&](QWidget* about) {
        checked = true;
        about->findChild<QPushButton*>()->click();
        EXPECT_FALSE(about->isVisible());
    });
    aboutItem->trigger();
    settle();
    EXPECT_TRUE(checked);
}

TEST_F(MainWindowTest, ResizingOrRestoringClearsThePicture) {
    // The classic arrangement: the whole layout at one scale.
    const ClassicArrangement classic;
    enum class Change { resize, restoreFromMinimised };
    for (Change change : {Change::resize, Change::restoreFromMinimised}) {
        SCOPED_TRACE(change == Change::resize ? "resize" : "restore");
        open(app::mainWindowProcedure);
        QMainWindow* w = desktop::mainWindowWidget();
        raster::Canvas& dc = raster::mainWindowCanvas();
        dc.fillRect(platform::Rect{0, 0, 300, 200}, draw::Palette.brushGreen);
        ASSERT_GT(nonBlackPixels(dc), 0);
        if (change == Change::resize) {
            w->showNormal();
            w->resize(500, 400);
        } else {
            w->showMinimized();
            settle();
            w->showMaximized();
        }
        settle(10);
        EXPECT_EQ(nonBlackPixels(dc), 0);
        // The layout at the scale for the new size: the smallest one in a window of 500 x 400.
        const platform::Rect r = dc.clientRect();
        EXPECT_EQ(r.right, platform::layoutExtent().cx);
        EXPECT_EQ(r.bottom, platform::layoutExtent().cy);
        EXPECT_EQ(dc.scaleEighths(), change == Change::resize ? 2 * platform::minimumScaleQuarters(1.0) : 8);
        desktop::destroyMainWindowForTest();
        draw::releasePalette();
    }
}

// A run on the real window: the animation thread draws and presents frames while the panel's
// modal loop runs; STOP (Enter) ends the panel, and the main thread's wait for the thread ends.
std::atomic<int> framesDrawn{0};

unsigned movingBarThread(void*) {
    raster::Canvas& dc = raster::mainWindowCanvas();
    draw::beginScene(dc);
    for (int frame = 0;; ++frame) {
        const int x = 10 + (frame % 50) * 4;
        dc.fillRect(platform::Rect{0, 300, 220, 320}, draw::Palette.brushBlack);
        dc.fillRect(platform::Rect{x, 300, x + 8, 320}, draw::Palette.brushGreen);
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

TEST_F(MainWindowTest, ARunAnimatesBehindItsModalPanelAndStopEndsIt) {
    open(app::mainWindowProcedure);
    framesDrawn = 0;
    bool stopped = false;
    whenModalAppears([&](QWidget* panel) {
        // The frames reach the screen while the panel is open. The limit only ends the wait for
        // an animation that has stopped for good.
        QElapsedTimer clock;
        clock.start();
        while (framesDrawn < 30 && clock.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_GE(framesDrawn.load(), 30);
        // A child of the client area, the window's menu disabled while it runs.
        EXPECT_FALSE(panel->isWindow());
        EXPECT_FALSE(desktop::mainWindowWidget()->menuBar()->isEnabled());
        typeKey(panel, Qt::Key_Return);
        stopped = !panel->isVisible();
    });
    run::runDemonstration(run::AnimationEntry{movingBarThread, false}, resources::twoWavesDialogId, stopPanel);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(desktop::mainWindowWidget()->menuBar()->isEnabled());
    const int total = framesDrawn;
    settle();
    EXPECT_EQ(framesDrawn.load(), total);  // the thread has ended
    // The last frame stays on the screen.
    // The last frame stays on the screen, where the layout scale puts it.
    const QImage shown = desktop::mainClientWidget()->grab().toImage();
    const int x = 10 + ((total - 1) % 50) * 4;
    const platform::Rect at = raster::mainWindowCanvas().windowRect(platform::Rect{x + 4, 310, x + 5, 311});
    EXPECT_EQ(shown.pixel(at.left, at.top) & 0xFFFFFF, 0x0FFF0Fu);
}

// The message loop itself: the window closes (Exit), the procedure posts the quit message on
// destroy, and the loop returns its exit code.
bool quittingProcedure(platform::WindowMessage message, std::uint32_t) {
    if (!lifeOrCommand(message)) return false;
    received.push_back(Received{message, 0, desktop::mainWindowWidget() && desktop::mainWindowWidget()->isVisible()});
    if (message == platform::WindowMessage::create) QTimer::singleShot(50, qApp, [] { platform::closeMainWindow(); });
    if (message == platform::WindowMessage::destroy) platform::postQuitMessage(3);
    return true;
}

TEST(MessageLoop, EndsWithTheExitCodePostedWhenTheWindowIsDestroyed) {
    received.clear();
    EXPECT_EQ(platform::runMainWindow(0, nullptr, quittingProcedure, resources::programResources()), 3);
    EXPECT_EQ(desktop::mainWindowWidget(), nullptr);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, platform::WindowMessage::create);
    EXPECT_EQ(received[1].message, platform::WindowMessage::destroy);
}

TEST_F(MainWindowTest, TheRestoredWindowIsSmallerThanTheScreenWithItsTitleBarOnIt) {
    using namespace platform;
    using namespace desktop;
    using namespace raster;
    const QRect available(0, 0, 1920, 1040);
    const QRect normal = normalGeometry(available);
    EXPECT_TRUE(available.contains(normal));
    EXPECT_LT(normal.width(), available.width());
    // Room above for the window frame's title bar.
    EXPECT_GE(normal.top() - available.top(), 40);

    open(recordingProcedure);
    QMainWindow* w = mainWindowWidget();
    w->showNormal();
    settle(5);
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->frameGeometry())) << w->frameGeometry().x() << "," << w->frameGeometry().y();
    EXPECT_LT(w->frameGeometry().width(), screen.width());
}

TEST_F(MainWindowTest, ControlPlusAndMinusStepTheScaleAndControlZeroReturnsToTheFittingOne) {
    // The classic arrangement: the whole layout at one scale.
    const ClassicArrangement classic;
    using namespace platform;
    using namespace desktop;
    using namespace raster;
    open(recordingProcedure);
    Canvas& dc = mainWindowCanvas();
    const int fitting = dc.scaleEighths() / 2;
    Brush green = createBrush(rgb(15, 255, 15));
    struct Step {
        Qt::Key key;
        int expected;
    };
    for (const Step step :
         {Step{Qt::Key_Equal, fitting + 1}, Step{Qt::Key_Plus, fitting + 2}, Step{Qt::Key_Minus, fitting + 1},
          Step{Qt::Key_0, fitting}, Step{Qt::Key_Minus, fitting - 1}, Step{Qt::Key_0, fitting}}) {
        SCOPED_TRACE(step.expected);
        dc.fillRect(Rect{10, 10, 60, 60}, green);
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::ControlModifier);
        QCoreApplication::sendEvent(mainWindowWidget(), &press);
        settle(2);
        EXPECT_EQ(dc.scaleEighths(), 2 * step.expected);
        // A change of scale clears the picture, as a resize does; the layout keeps its size.
        EXPECT_EQ(nonBlackPixels(dc), 0);
        EXPECT_EQ(dc.clientRect(), (Rect{0, 0, layoutExtent().cx, layoutExtent().cy}));
    }
    deleteBrush(green);
}

TEST_F(MainWindowTest, PanelsFollowTheScaleAndStayOnTheScreen) {
    // The classic arrangement: the whole layout at one scale.
    const ClassicArrangement classic;
    using namespace platform;
    using namespace desktop;
    using namespace raster;
    open(app::mainWindowProcedure);
    // At the fitting scale a bound panel sits where its template puts it beside the picture; at
    // a larger one it would reach beyond the screen's bottom edge and is kept on the screen.
    for (double scale : {1.0, 1.15}) {
        SCOPED_TRACE(scale);
        setDialogLayoutScale(scale);
        bool checked = false;
        whenModalAppears([&](QWidget* panel) {
            checked = true;
            const QRect screen = panel->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())));
            const Rect r = panelLayoutRect(resources::boxDialogId);
            EXPECT_NEAR(panel->width(), (r.right - r.left) * scale, 2);
            if (scale == 1.0) {
                EXPECT_EQ(panel->mapToGlobal(QPoint(0, 0)), mainClientWidget()->mapToGlobal(QPoint(r.left, r.top)));
            }
            typeKey(panel, Qt::Key_Return);
        });
        QAction* box = menuAction(40022);
        ASSERT_NE(box, nullptr);
        box->trigger();
        settle(10);
        EXPECT_TRUE(checked);
    }
    setDialogLayoutScale(1.0);
}

TEST_F(MainWindowTest, AnOpenPanelFollowsAChangeOfScale) {
    // The classic arrangement: the whole layout at one scale.
    const ClassicArrangement classic;
    using namespace platform;
    using namespace desktop;
    using namespace raster;
    open(app::mainWindowProcedure);
    const Rect r = panelLayoutRect(resources::boxDialogId);
    bool checked = false;
    whenModalAppears([&](QWidget* panel) {
        checked = true;
        EXPECT_EQ(panel->width(), r.right - r.left);
        // Ctrl+- typed in the panel: the picture and the panel both become a quarter smaller.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Minus, Qt::ControlModifier);
        QCoreApplication::sendEvent(panel, &press);
        settle(2);
        EXPECT_EQ(mainWindowCanvas().scaleEighths(), 6);
        EXPECT_NEAR(panel->width(), (r.right - r.left) * 0.75, 2);
        const QPoint expected = mainClientWidget()->mapToGlobal(QPoint(r.left, r.top) * 0.75);
        EXPECT_LE((panel->mapToGlobal(QPoint(0, 0)) - expected).manhattanLength(), 3);
        typeKey(panel, Qt::Key_Return);
    });
    QAction* box = menuAction(40022);
    ASSERT_NE(box, nullptr);
    box->trigger();
    settle(10);
    EXPECT_TRUE(checked);
    setDialogLayoutScale(1.0);
}

TEST_F(MainWindowTest, TheShownWindowTakesTheWholeScreenAndTheLayoutFitsItsClientArea) {
    // The classic arrangement: the whole layout at one scale.
    const ClassicArrangement classic;
    using namespace platform;
    using namespace desktop;
    using namespace raster;
    // Maximised by the window manager, or without one (a bare X server, which ignores the
    // request) by the window itself, a moment later.
    open(recordingProcedure);
    QMainWindow* w = mainWindowWidget();
    const QRect available = w->screen()->availableGeometry();
    QElapsedTimer watchdog;
    watchdog.start();
    while (w->frameGeometry().width() < available.width() && watchdog.elapsed() < 20000) settle(1);
    EXPECT_GE(w->frameGeometry().width(), available.width());
    EXPECT_GE(w->frameGeometry().height(), available.height() - 2);
    settle(5);
    const QWidget* client = mainClientWidget();
    const double dpr = client->devicePixelRatioF();
    const Size device{static_cast<int>(client->width() * dpr), static_cast<int>(client->height() * dpr)};
    EXPECT_EQ(mainWindowCanvas().scaleEighths(), 2 * layoutScaleQuarters(device, dpr, 0));
}

// On this screen, at ratio 1, either arrangement draws the picture at scale 1: the box's first
// picture in the window is, pixel for pixel, the one drawn without a window.
TEST_F(MainWindowTest, ThePictureAtScaleOneIsTheOneDrawnWithoutAWindow) {
    const run::Demonstration* box = nullptr;
    for (const run::Demonstration* d : test::programDemonstrations())
        if (d->dialogId == resources::boxDialogId) box = d;
    ASSERT_NE(box, nullptr);
    for (const bool classic : {false, true}) {
        SCOPED_TRACE(classic ? "classic" : "arranged");
        desktop::setClassicArrangement(classic);
        open(app::mainWindowProcedure);
        raster::Canvas& dc = raster::mainWindowCanvas();
        ASSERT_EQ(dc.scaleEighths(), 8);
        ASSERT_DOUBLE_EQ(dc.devicePixelRatio(), 1.0);
        std::vector<std::uint32_t> shown;
        int w = 0, h = 0;
        const std::uint64_t before = desktop::presentedFrames().handedOver;
        whenModalAppears([&](QWidget* panel) {
            // The box draws its first picture and waits for START.
            QElapsedTimer watchdog;
            watchdog.start();
            while (desktop::presentedFrames().handedOver == before && watchdog.elapsed() < 60000) settle(1);
            settle(5);
            dc.copyPixels(shown, &w, &h);
            typeKey(panel, Qt::Key_Return);
        });
        menuAction(resources::commandBox)->trigger();
        settle(10);
        ASSERT_FALSE(shown.empty());

        const platform::Rect r = dc.clientRect();
        raster::Canvas alone(r.right, r.bottom);
        app::HeadlessRun run;
        run.stopAfterFrame = 0;
        ASSERT_TRUE(app::runHeadless(*box, alone, run).ok);
        std::vector<std::uint32_t> drawn;
        int aw = 0, ah = 0;
        alone.copyPixels(drawn, &aw, &ah);
        ASSERT_EQ(aw, w);
        ASSERT_EQ(ah, h);
        int differing = 0;
        for (std::size_t k = 0; k < drawn.size(); ++k) differing += (drawn[k] & 0xFFFFFFu) != (shown[k] & 0xFFFFFFu);
        EXPECT_EQ(differing, 0);
        EXPECT_GT(nonBlackPixels(alone), 1000);
        desktop::destroyMainWindowForTest();
        if (draw::paletteExists()) draw::releasePalette();
    }
    desktop::setClassicArrangement(false);
}

}  // namespace
}  // namespace mv
