// The layout on the screens a classroom has: the scale chosen for each, the whole layout inside
// the client area, and every panel beside its picture, never over it, at every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "draw/lecture_marks.h"
#include "draw/palette.h"
#include "free/free_bar_scales.h"
#include "free/scaled_scenes.h"
#include "panel/bar_scale.h"
#include "platform/layout_scale.h"
#include "platform/window_arrangement.h"
#include "raster/canvas.h"
#include "resources/templates.h"
#include "run/demonstration.h"
#include "support/test_demonstration.h"

namespace mv {
namespace {

using platform::layoutExtent;
using platform::layoutScaleQuarters;
using platform::minimumScaleQuarters;
using platform::panelLayoutRect;
using platform::Rect;
using platform::Size;
using raster::Canvas;
using test::programDemonstrations;

// The layout is that of the program's own panels.
class LayoutScale : public ::testing::Test {
protected:
    void SetUp() override { platform::setLayoutDialogs(resources::programResources().dialogs); }
};

// A maximised window's client area: the screen less a title bar, the menu bar and a task bar,
// 64 window pixels in all.
Size clientOf(Size screen, double dpr) { return Size{screen.cx, screen.cy - static_cast<int>(std::lround(64 * dpr))}; }

long long scaled(int layout, int quarters) { return (static_cast<long long>(layout) * quarters + 3) / 4; }

TEST_F(LayoutScale, TheLayoutFillsEachScreenAsFarAsItFits) {
    struct Screen {
        Size size;  // device pixels
        double dpr;
        int expectedQuarters;
    };
    const Screen screens[] = {
        {{1024, 600}, 1.0, 2},   {{1280, 720}, 1.0, 3},   {{1366, 768}, 1.0, 3},   {{1920, 1080}, 1.0, 5},
        {{3840, 2160}, 1.0, 10}, {{1024, 600}, 1.5, 2},   {{1280, 720}, 1.5, 3},   {{1366, 768}, 1.5, 3},
        {{1920, 1080}, 1.5, 5},  {{3840, 2160}, 1.5, 10}, {{1024, 600}, 2.0, 2},   {{1280, 720}, 2.0, 3},
        {{1366, 768}, 2.0, 3},   {{1920, 1080}, 2.0, 4},  {{3840, 2160}, 2.0, 10},
    };
    const Size layout = layoutExtent();
    for (const Screen& s : screens) {
        SCOPED_TRACE(::testing::Message() << s.size.cx << "x" << s.size.cy << " at " << s.dpr);
        const Size client = clientOf(s.size, s.dpr);
        const int q = layoutScaleQuarters(client, s.dpr, 0);
        EXPECT_EQ(q, s.expectedQuarters) << "got " << q;
        // Nothing is cut off ...
        EXPECT_LE(scaled(layout.cx, q), client.cx);
        EXPECT_LE(scaled(layout.cy, q), client.cy);
        // ... and a quarter more would be.
        EXPECT_TRUE(scaled(layout.cx, q + 1) > client.cx || scaled(layout.cy, q + 1) > client.cy);
    }
}

TEST_F(LayoutScale, StepsStayBetweenTheSmallScreensScaleAndTheLargest) {
    const Size client{1920, 1016};
    const int fitting = layoutScaleQuarters(client, 1.0, 0);
    EXPECT_EQ(layoutScaleQuarters(client, 1.0, 2), fitting + 2);
    EXPECT_EQ(layoutScaleQuarters(client, 1.0, -1), fitting - 1);
    EXPECT_EQ(layoutScaleQuarters(client, 1.0, -100), minimumScaleQuarters(1.0));
    EXPECT_EQ(layoutScaleQuarters(client, 1.0, 100), platform::maximumScaleQuarters);
    // A tiny window (being resized, or restored small) keeps the small screen's scale.
    EXPECT_EQ(layoutScaleQuarters(Size{120, 90}, 1.0, 0), minimumScaleQuarters(1.0));
    EXPECT_EQ(layoutScaleQuarters(Size{1, 1}, 2.0, 0), minimumScaleQuarters(2.0));
    EXPECT_GE(minimumScaleQuarters(2.0), minimumScaleQuarters(1.0));
}

TEST_F(LayoutScale, EveryPanelLiesInsideTheLayout) {
    const Size layout = layoutExtent();
    const auto demos = programDemonstrations();
    ASSERT_EQ(demos.size(), 9u);
    for (const run::Demonstration* demo : demos) {
        const Rect r = panelLayoutRect(demo->dialogId);
        SCOPED_TRACE(demo->renderName);
        EXPECT_LT(r.left, r.right);
        EXPECT_LE(r.right, layout.cx);
        EXPECT_LE(r.bottom, layout.cy);
    }
}

// Each Demonstration's picture after some frames, at several scales: no pixel it draws lies
// where its panel will sit (panel positions follow the same scale).
void expectNoPanelCoversThePicture(bool numbers) {
    for (int e : {8, 10, 12, 16, 24}) {
        for (const run::Demonstration* found : programDemonstrations()) {
            const run::Demonstration& demo = *found;
            SCOPED_TRACE(::testing::Message() << demo.renderName << " at " << e << " eighths");
            const Size layout = layoutExtent();
            Canvas dc(layout.cx, layout.cy);
            dc.resizeScaled(layout.cx, layout.cy, e, 1.0);
            app::HeadlessRun run;
            run.stopAfterFrame = 30;
            run.showNumbers = numbers;
            ASSERT_TRUE(app::runHeadless(demo, dc, run).ok);
            const Rect panel = dc.deviceRect(panelLayoutRect(demo.dialogId));
            std::vector<std::uint32_t> pixels;
            int w = 0, h = 0;
            dc.copyPixels(pixels, &w, &h);
            int drawn = 0, covered = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu) == 0) continue;
                    ++drawn;
                    covered += x >= panel.left && x < panel.right && y >= panel.top && y < panel.bottom;
                }
            }
            EXPECT_GT(drawn, 1000);
            EXPECT_EQ(covered, 0);
        }
    }
}

TEST_F(LayoutScale, NoPanelCoversItsPicture) { expectNoPanelCoversThePicture(false); }

// The level energies and the components' energies shown on request (key E) end left of the panel.
TEST_F(LayoutScale, NoPanelCoversTheNumbersShownOnRequest) { expectNoPanelCoversThePicture(true); }

// The five waves' energies E = T + V (key E) over every pair of bar positions, not just the start
// values: each label, as wide as the canvas measures it, ends left of the panel. A minus sign
// makes "-0.0250 eV" the widest.
TEST_F(LayoutScale, EveryEnergyTheFiveWaveBarsGiveEndsLeftOfThePanel) {
    const run::Demonstration* five = nullptr;
    for (const run::Demonstration* d : programDemonstrations())
        if (std::strcmp(d->renderName, "five-waves") == 0) five = d;
    ASSERT_NE(five, nullptr);
    const Size layout = layoutExtent();
    Canvas dc(layout.cx, layout.cy);
    app::HeadlessRun run;
    run.stopAfterFrame = 1;
    ASSERT_TRUE(app::runHeadless(*five, dc, run).ok);  // the palette's fonts exist from here on
    const Rect panel = panelLayoutRect(five->dialogId);

    std::set<std::string> texts;
    const panel::BarScale& t = free::kineticEnergyBarScale;
    const panel::BarScale& v = free::potentialEnergyBarScale;
    for (int i = t.minimum; i <= t.maximum; ++i) {
        for (int j = v.minimum; j <= v.maximum; ++j) {
            char text[24];
            draw::formatElectronVolts(
                text, static_cast<double>(panel::barValue(t, i)) + static_cast<double>(panel::barValue(v, j)));
            texts.insert(text);
        }
    }
    dc.selectFont(draw::Palette.fontSmall);
    int widest = 0;
    std::string widestText;
    for (const std::string& text : texts) {
        const int w = dc.textExtent(text.c_str(), static_cast<int>(text.size())).cx;
        if (w > widest) widest = w, widestText = text;
    }
    dc.selectFont(draw::Palette.fontLarge);
    EXPECT_LE(free::freeEnergyLabelX + widest, panel.left)
        << "\"" << widestText << "\" is " << widest << " pixels wide";
}

// The picture's extent in the arrangement beside the panel holds everything a picture draws: a
// long run of every Demonstration with the numbers shown (the time with a decimal grows), drawn on
// a canvas larger than the extent, lights no pixel beyond it.
TEST_F(LayoutScale, TheArrangedPictureHoldsTheNumbersShownWithE) {
    const Rect extent = platform::arrangedPictureExtent;
    for (const run::Demonstration* found : programDemonstrations()) {
        const run::Demonstration& demo = *found;
        SCOPED_TRACE(demo.renderName);
        Canvas dc(extent.right + 300, extent.bottom + 200);
        app::HeadlessRun run;
        run.stopAfterFrame = 400;
        run.showNumbers = true;
        ASSERT_TRUE(app::runHeadless(demo, dc, run).ok);
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        dc.copyPixels(pixels, &w, &h);
        int right = 0, bottom = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if ((pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu) == 0) continue;
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        // The classic picture without the numbers ends at x 890.
        EXPECT_GT(right, 890) << "the numbers no longer reach beyond the classic picture";
        EXPECT_LE(right, extent.right);
        EXPECT_LE(bottom, extent.bottom);
    }
}

int litPixels(const Canvas& dc) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    dc.copyPixels(pixels, &w, &h);
    int n = 0;
    for (std::uint32_t p : pixels) n += (p & 0xFFFFFFu) != 0;
    return n;
}

struct Rescale {
    int atFrame;
    int eighths;
    int litAtEnd = 0;
    int lastFrame;
};

void rescaleDuringRun(int frame, Canvas& canvas, run::DialogModel&, void* context) {
    auto& r = *static_cast<Rescale*>(context);
    if (frame == r.atFrame) canvas.resizeScaled(canvas.clientRect().right, canvas.clientRect().bottom, r.eighths, 1.0);
    if (frame == r.lastFrame) r.litAtEnd = litPixels(canvas);
}

TEST_F(LayoutScale, ARunningAnimationDrawsItsPictureAgainAfterAChangeOfScale) {
    // A change of scale in mid-run clears the canvas (as a resize does); by a few frames later
    // the whole picture is back: about as much of it as in a run at that scale from the start.
    const Size layout = layoutExtent();
    for (const run::Demonstration* found : programDemonstrations()) {
        const run::Demonstration& demo = *found;
        SCOPED_TRACE(demo.renderName);
        Canvas rescaled(layout.cx, layout.cy);
        Rescale r{10, 12, 0, 14};
        app::HeadlessRun run;
        run.stopAfterFrame = r.lastFrame;
        run.onFrame = rescaleDuringRun;
        run.context = &r;
        ASSERT_TRUE(app::runHeadless(demo, rescaled, run).ok);
        EXPECT_EQ(rescaled.scaleEighths(), 12);

        Canvas reference(layout.cx, layout.cy);
        reference.resizeScaled(layout.cx, layout.cy, 12, 1.0);
        app::HeadlessRun plain;
        plain.stopAfterFrame = r.lastFrame;
        ASSERT_TRUE(app::runHeadless(demo, reference, plain).ok);
        const int expected = litPixels(reference);
        EXPECT_GT(r.litAtEnd, expected * 9 / 10) << r.litAtEnd << " of " << expected;
        EXPECT_LT(r.litAtEnd, expected * 11 / 10) << r.litAtEnd << " of " << expected;
    }
}

}  // namespace
}  // namespace mv
