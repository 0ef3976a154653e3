// The real window on one screen (the offscreen platform's screen, set per registration): the
// layout at the scale that fits the client area, and a bound panel on the screen beside the
// picture, never over it.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/main_window_procedure.h"
#include "desktop/main_window.h"
#include "desktop/qt_text_renderer.h"
#include "desktop/screen_presenter.h"
#include "draw/palette.h"
#include "modal_driver.h"
#include "platform/layout_scale.h"
#include "raster/display.h"
#include "resources/templates.h"

namespace mv::desktop {
namespace {

QAction* menuAction(std::uint32_t command) {
    for (QAction* top : mainWindowWidget()->menuBar()->actions())
        for (QAction* a : top->menu()->actions())
            if (!a->isSeparator() && a->data().toUInt() == command) return a;
    return nullptr;
}

TEST(Screen, TheWholeLayoutShowsAndThePanelSitsBesideThePicture) {
    ASSERT_NE(createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
    for (int k = 0; k < 50; ++k) settle(1);
    QWidget* client = mainClientWidget();
    const double dpr = client->devicePixelRatioF();
    const QScreen* screen = client->screen();
    SCOPED_TRACE(::testing::Message() << screen->geometry().width() << "x" << screen->geometry().height() << " at "
                                      << dpr);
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
        EXPECT_TRUE(screen->availableGeometry().contains(panel->frameGeometry()));
        // The picture drawn so far (the box waits for START after its first frame) has no pixel
        // where the panel is. The wait ends once that first frame has been handed over; the
        // limit only ends a wait for a thread that never draws.
        QElapsedTimer watchdog;
        watchdog.start();
        while (presentedFrames().handedOver == framesBefore && watchdog.elapsed() < 60000) settle(1);
        ASSERT_GT(presentedFrames().handedOver, framesBefore) << "the box never drew its first frame";
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        dc.copyPixels(pixels, &w, &h);
        const QRect over = panel->frameGeometry();
        int drawn = 0, covered = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu) == 0) continue;
                ++drawn;
                const QPoint at = client->mapToGlobal(QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr)));
                covered += over.contains(at);
            }
        }
        EXPECT_GT(drawn, 1000);
        EXPECT_EQ(covered, 0);
        typeKey(panel, Qt::Key_Return);
    });
    QAction* box = menuAction(40022);
    ASSERT_NE(box, nullptr);
    box->trigger();
    settle(10);
    EXPECT_TRUE(checked);
    destroyMainWindowForTest();
    if (draw::paletteExists()) draw::releasePalette();
}

}  // namespace
}  // namespace mv::desktop
