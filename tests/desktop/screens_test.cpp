// The real window on one screen (the offscreen platform's screen, set per registration): the panel
// at the platform's size inside the client area, beside the picture and never over it or the
// numbers shown with E, the picture as large as the space left allows; the panel following the
// window through a move, a restore, a maximise, a smaller window and the zoom keys; and the classic
// arrangement as it always was.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/main_window_procedure.h"
#include "desktop/dialog_font.h"
#include "desktop/group_frame.h"
#include "desktop/main_window.h"
#include "desktop/qt_text_renderer.h"
#include "desktop/screen_presenter.h"
#include "draw/palette.h"
#include "modal_driver.h"
#include "platform/dialog_units.h"
#include "platform/layout_scale.h"
#include "platform/picture_scale.h"
#include "platform/window_arrangement.h"
#include "raster/device_pixels.h"
#include "raster/display.h"
#include "resources/dialog_ids.h"
#include "resources/menu_commands.h"
#include "resources/templates.h"

namespace mv::desktop {
namespace {

QAction* menuAction(std::uint32_t command) {
    for (QAction* top : mainWindowWidget()->menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator() && a->data().toUInt() == command) return a;
    return nullptr;
}

QRect qRect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The frames handed over reach this count; the limit only ends a wait for a thread that never draws.
void waitForFrames(std::uint64_t count) {
    QElapsedTimer watchdog;
    watchdog.start();
    while (presentedFrames().handedOver < count && watchdog.elapsed() < 60000) settle(1);
    ASSERT_GE(presentedFrames().handedOver, count) << "the animation stopped drawing";
}

void typeControlKey(QWidget* panel, int key) {
    QWidget* target = panel->focusWidget() ? panel->focusWidget() : panel;
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    QCoreApplication::sendEvent(target, &press);
    settle(3);
}

// What a newcomer must find wherever the window is and however large: the panel a child of the
// client area, off the picture; its text no smaller than the platform's dialog font at the
// platform's size; the picture at whole device pixels, nothing of it cut at its edge. In a window
// of at least 900 x 600 with the panel at the platform's size or smaller (every screen of the
// table), also: the panel inside the client area and on the screen, and the picture filling the
// space the panel leaves as far as its steps allow. (A smaller window, or a larger panel, may not
// hold the panel's groups at all.)
void expectArranged(QWidget* panel, const DialogTemplate& t, int zoomPercent) {
    QWidget* client = mainClientWidget();
    Canvas& dc = mainWindowCanvas();
    ASSERT_FALSE(panel->isWindow());
    EXPECT_EQ(panel->parentWidget(), client);
    EXPECT_EQ(dc.clientRect(), arrangedPictureExtent);
    const QRect picture = qRect(dc.windowRect(dc.clientRect()));
    const QRect p = panel->geometry();
    SCOPED_TRACE(::testing::Message() << "client " << client->width() << "x" << client->height() << ", panel at "
                                      << p.x() << "," << p.y() << " " << p.width() << "x" << p.height() << ", picture "
                                      << picture.width() << "x" << picture.height());
    EXPECT_FALSE(picture.intersects(p));
    const bool whole = zoomPercent <= 100 && client->width() >= 900 && client->height() >= 575;
    if (whole) {
        EXPECT_TRUE(client->rect().contains(p));
        EXPECT_TRUE(client->rect().contains(picture));
        EXPECT_TRUE(client->screen()->availableGeometry().contains(QRect(panel->mapToGlobal(QPoint(0, 0)), p.size())));
    }

    const int platformPixels = QFontInfo(platformDialogFont()).pixelSize();
    for (const QWidget* w : panel->findChildren<QWidget*>()) {
        EXPECT_GE(QFontInfo(w->font()).pixelSize(), platformPixels * zoomPercent / 100) << qPrintable(w->objectName());
        if (zoomPercent >= 100) {
            EXPECT_GE(QFontInfo(w->font()).pixelSize(), platformPixels);
        }
    }

    // Every text whole in its control at the panel's font: static texts (which grow to the right
    // when a value is wider), the buttons' captions and the group boxes' titles.
    for (const QLabel* l : panel->findChildren<QLabel*>()) {
        const QFontMetrics m(l->font());
        EXPECT_GE(l->height(), static_cast<int>(l->text().count(QLatin1Char('\n')) + 1) * m.height())
            << qPrintable(l->text());
    }
    // No static text, grown to hold its text (a value included), runs into a control beside it
    // ("Alpha =" into its value, a three-decimal time step into "fs"); group boxes aside, and
    // controls that touch in the template itself.
    for (int k = 0; k < t.controlCount; ++k) {
        const ControlTemplate& c = t.controls[k];
        if (c.kind != ControlKind::staticLeft && c.kind != ControlKind::staticCentred) continue;
        const QWidget* label = panel->findChild<QWidget*>(QStringLiteral("control%1").arg(k));
        ASSERT_NE(label, nullptr);
        for (int j = 0; j < t.controlCount; ++j) {
            const ControlTemplate& d = t.controls[j];
            if (j == k || d.kind == ControlKind::groupBox || d.kind == ControlKind::groupBoxRight) continue;
            if (c.x < d.x + d.cx && d.x < c.x + c.cx && c.y < d.y + d.cy && d.y < c.y + c.cy) continue;
            const QWidget* other = panel->findChild<QWidget*>(QStringLiteral("control%1").arg(j));
            ASSERT_NE(other, nullptr);
            EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                << qPrintable(static_cast<const QLabel*>(label)->text()) << " at " << label->x() << "," << label->y()
                << " " << label->width() << "x" << label->height() << " runs into control " << j << " at " << other->x()
                << "," << other->y() << " " << other->width() << "x" << other->height();
        }
    }
    for (const QPushButton* b : panel->findChildren<QPushButton*>()) {
        const QString text = QString(b->text()).remove(QLatin1Char('&'));
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(text), b->width() - 6) << qPrintable(text);
        EXPECT_GE(b->height(), QFontMetrics(b->font()).height());
    }
    for (const QWidget* w : panel->findChildren<QWidget*>()) {
        const auto* g = dynamic_cast<const GroupFrame*>(w);
        if (!g) continue;
        EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 2 * groupTitleIndent(g->font()), g->width())
            << qPrintable(g->title());
    }

    // The picture from the client area's corner, each layout pixel at scaleEighths / 8 device
    // pixels, so that its lines fall on whole device pixels.
    const Rect device = dc.deviceRect(dc.clientRect());
    EXPECT_EQ(device.left, 0);
    EXPECT_EQ(device.top, 0);
    const int eighths = dc.scaleEighths();
    EXPECT_EQ(device.right, raster::toDevicePixels(arrangedPictureExtent.right, eighths));
    EXPECT_EQ(device.bottom, raster::toDevicePixels(arrangedPictureExtent.bottom, eighths));

    // The space the panel leaves; the picture fills 85 % of it one way, or as much as the
    // canvas's steps allow where one step is coarser than that.
    const bool below = p.top() >= picture.bottom();
    const QSize space = below ? QSize(client->width(), client->height() - p.height() - arrangementGap)
                              : QSize(client->width() - p.width() - arrangementGap, client->height());
    const double filled = std::max(picture.width() / static_cast<double>(space.width()),
                                   picture.height() / static_cast<double>(space.height()));
    const double least = std::min(0.85, eighths / static_cast<double>(eighths + pictureScaleStepEighths));
    if (whole) {
        EXPECT_GE(filled, least) << "at " << eighths << " eighths";
    }

    // Nothing drawn reaches the picture's right edge, where it would be cut.
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    dc.copyPixels(pixels, &w, &h);
    const int edge = std::max(0, w - static_cast<int>(std::ceil(4 * eighths / 8.0)));
    int atEdge = 0;
    for (int y = 0; y < h; ++y)
        for (int x = edge; x < w; ++x) atEdge += (pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu) != 0;
    EXPECT_EQ(atEdge, 0);
}

class Screen : public ::testing::Test {
protected:
    void TearDown() override {
        destroyMainWindowForTest();
        if (draw::paletteExists()) draw::releasePalette();
    }
    static void open() {
        ASSERT_NE(createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
        for (int k = 0; k < 50; ++k) settle(1);
    }
};

// A bound panel (the box: STOP, START, seventeen amplitudes, alpha), and the five waves' panel
// with its energies shown with E, through everything a window goes through.
TEST_F(Screen, ThePanelStandsBesideOrBelowThePictureAndFollowsTheWindow) {
    for (const std::uint32_t command : {resources::commandBox, resources::commandFiveWaves}) {
        SCOPED_TRACE(command);
        open();
        QMainWindow* window = mainWindowWidget();
        QWidget* client = mainClientWidget();
        const DialogTemplate* dialog = resources::findDialogTemplate(
            command == resources::commandBox ? resources::boxDialogId : resources::fiveWavesDialogId);
        ASSERT_NE(dialog, nullptr);
        bool checked = false;
        whenModalAppears([&](QWidget* panel) {
            checked = true;
            EXPECT_FALSE(window->menuBar()->isEnabled());
            if (command == resources::commandBox) typeKey(panel, Qt::Key_Escape);  // START
            typeKey(panel, Qt::Key_E);                                             // the energies
            waitForFrames(presentedFrames().handedOver + 5);
            {
                SCOPED_TRACE("maximised");
                expectArranged(panel, *dialog, 100);
            }
            // The zoom keys: the panel grows a step at a time and the picture fits again; Ctrl+0
            // brings back the platform's size.
            const int platformWidth = panel->width();
            const QSize platformSize = panel->size();
            const int platformPixels = QFontInfo(panel->font()).pixelSize();
            const int platformScale = mainWindowCanvas().scaleEighths();
            typeControlKey(panel, Qt::Key_Equal);
            EXPECT_GT(QFontInfo(panel->font()).pixelSize(), platformPixels);
            EXPECT_GT(panel->width(), platformWidth);
            EXPECT_LE(mainWindowCanvas().scaleEighths(), platformScale);
            {
                SCOPED_TRACE("110 %");
                expectArranged(panel, *dialog, 110);
            }
            typeControlKey(panel, Qt::Key_Plus);
            {
                SCOPED_TRACE("125 %");
                expectArranged(panel, *dialog, 125);
            }
            typeControlKey(panel, Qt::Key_0);
            EXPECT_EQ(panel->size(), platformSize);
            typeControlKey(panel, Qt::Key_Minus);
            // Smaller text, a panel of another size (its groups may flow into fewer columns), and
            // a picture no smaller than beside the panel at the platform's size.
            EXPECT_LT(QFontInfo(panel->font()).pixelSize(), platformPixels);
            EXPECT_NE(panel->size(), platformSize);
            EXPECT_GE(mainWindowCanvas().scaleEighths(), platformScale);
            {
                SCOPED_TRACE("90 %");
                expectArranged(panel, *dialog, 90);
            }
            typeControlKey(panel, Qt::Key_0);
            window->showNormal();
            settle(5);
            waitForFrames(presentedFrames().handedOver + 3);
            const QRect restored = panel->geometry();
            {
                SCOPED_TRACE("restored");
                expectArranged(panel, *dialog, 100);
            }
            // A move takes the panel along: its place in the client area stays, its place on the
            // screen moves as far as the window did.
            const QPoint before = panel->mapToGlobal(QPoint(0, 0));
            const QPoint clientBefore = client->mapToGlobal(QPoint(0, 0));
            window->move(window->pos() + QPoint(-40, -30));
            settle(5);
            EXPECT_EQ(panel->mapToGlobal(QPoint(0, 0)) - before, client->mapToGlobal(QPoint(0, 0)) - clientBefore);
            EXPECT_NE(client->mapToGlobal(QPoint(0, 0)), clientBefore);
            EXPECT_EQ(panel->geometry(), restored);
            window->showMaximized();
            settle(5);
            {
                SCOPED_TRACE("maximised again");
                expectArranged(panel, *dialog, 100);
            }
            window->showNormal();
            settle(5);
            EXPECT_EQ(panel->geometry(), restored);
            const QRect available = client->screen()->availableGeometry();
            if (available.width() >= 960 && available.height() >= 680) {
                window->resize(900, 600);
                settle(5);
                waitForFrames(presentedFrames().handedOver + 3);
                SCOPED_TRACE("900x600");
                expectArranged(panel, *dialog, 100);
            }
            typeKey(panel, Qt::Key_Return);
        });
        QAction* action = menuAction(command);
        ASSERT_NE(action, nullptr);
        action->trigger();
        settle(10);
        EXPECT_TRUE(checked);
        EXPECT_TRUE(window->menuBar()->isEnabled());
        destroyMainWindowForTest();
        if (draw::paletteExists()) draw::releasePalette();
    }
}

// The classic arrangement: the whole layout at the scale that fits, a bound panel at its template
// place beside the picture, on the screen and over none of the picture's pixels.
TEST_F(Screen, TheClassicArrangementShowsTheWholeLayoutAndThePanelAtItsPlace) {
    const ClassicArrangement classic;
    open();
    QWidget* client = mainClientWidget();
    const double dpr = client->devicePixelRatioF();
    const QScreen* screen = client->screen();
    Canvas& dc = mainWindowCanvas();
    const Size device{static_cast<int>(client->width() * dpr), static_cast<int>(client->height() * dpr)};
    EXPECT_EQ(dc.scaleEighths(), 2 * layoutScaleQuarters(device, dpr, 0));
    const Rect shown = dc.windowRect(dc.clientRect());
    // Nothing of the layout lies beyond the client area.
    EXPECT_LE(shown.right, client->width());
    EXPECT_LE(shown.bottom, client->height());

    bool checked = false;
    const std::uint64_t framesBefore = presentedFrames().handedOver;
    whenModalAppears([&](QWidget* panel) {
        checked = true;
        const QRect onScreen(panel->mapToGlobal(QPoint(0, 0)), panel->size());
        EXPECT_TRUE(screen->availableGeometry().contains(onScreen));
        // Its client area at its template place at the layout's scale, its border outside.
        const DialogTemplate& t = *resources::findDialogTemplate(resources::boxDialogId);
        const double scale = dc.scaleEighths() / (8.0 * dpr);
        const QPoint place(static_cast<int>(std::lround(dialogUnitsToPixelsX(t.x) * scale)),
                           static_cast<int>(std::lround(dialogUnitsToPixelsY(t.y) * scale)));
        EXPECT_EQ(panel->pos(), place - QPoint(1, 1));
        // The picture drawn so far (the box waits for START after its first frame) has no pixel
        // where the panel is.
        waitForFrames(framesBefore + 1);
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        dc.copyPixels(pixels, &w, &h);
        int drawn = 0, covered = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu) == 0) continue;
                ++drawn;
                const QPoint at = client->mapToGlobal(QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr)));
                covered += onScreen.contains(at);
            }
        }
        EXPECT_GT(drawn, 1000);
        EXPECT_EQ(covered, 0);
        typeKey(panel, Qt::Key_Return);
    });
    QAction* box = menuAction(resources::commandBox);
    ASSERT_NE(box, nullptr);
    box->trigger();
    settle(10);
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace mv::desktop
