// The window's arrangement on the screens people have: the panel inside the client area and off
// the picture, beside it on wide screens and below it on tall ones, and the picture as large as
// the space the panel leaves allows.
#include "platform/window_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/picture_scale.h"
#include "resources/dialogs.h"

namespace mv::platform {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool inside(const Rect& inner, Size outer) {
    return inner.left >= 0 && inner.top >= 0 && inner.right <= outer.cx && inner.bottom <= outer.cy;
}

struct Screen {
    Size client;  // window pixels
    double dpr;
    bool below;  // where the panel goes
};

// Client areas of maximised windows (a menu bar and some window frame taken away), a window,
// and tablets and phones held either way.
const Screen screens[] = {
    {{1024, 575}, 1.0, false},  {{1280, 695}, 1.0, false}, {{1366, 743}, 1.0, false}, {{1920, 1055}, 1.0, false},
    {{1536, 839}, 1.25, false}, {{1280, 695}, 1.5, false}, {{960, 515}, 2.0, false},  {{3840, 2135}, 1.0, false},
    {{1920, 1055}, 2.0, false}, {{900, 575}, 1.0, false},  {{1024, 743}, 2.0, false}, {{768, 999}, 2.0, true},
    {{390, 800}, 3.0, true},    {{844, 350}, 3.0, false},  {{500, 375}, 1.0, false},
};

const DialogTemplate* const panels[] = {&resources::boxDialogTemplate, &resources::harmonicDialogTemplate,
                                        &resources::fiveWavesDialogTemplate, &resources::sixteenWavesDialogTemplate,
                                        &resources::twoWavesDialogTemplate};

TEST(WindowArrangement, ThePanelStaysInsideTheClientAreaAndOffThePicture) {
    for (const Screen& s : screens) {
        for (const DialogTemplate* t : panels) {
            for (int zoom : {80, 100, 150}) {
                SCOPED_TRACE(::testing::Message() << s.client.cx << "x" << s.client.cy << "@" << s.dpr << " panel "
                                                  << t->id << " at " << zoom << " %");
                const WindowArrangement a = arrangeWindow({s.client, s.dpr, t, 1.5, 1.75, zoom});
                EXPECT_FALSE(overlap(a.panel, a.picture));
                EXPECT_EQ(a.pictureScaleEighths % pictureScaleStepEighths, 0);
                // The picture's lines fall on whole device pixels from its origin.
                EXPECT_EQ(a.pictureOrigin.x * s.dpr, std::floor(a.pictureOrigin.x * s.dpr));
                const bool held = a.panel.bottom <= s.client.cy && a.panel.right <= s.client.cx;
                // The other side only where that holds the whole panel.
                if (a.panelBelow != s.below) {
                    EXPECT_TRUE(held);
                }
                if (!held) {
                    // Only a window too small for the panel's groups at this size.
                    EXPECT_TRUE(zoom > 100 || s.client.cx < 900 || s.client.cy < 575)
                        << "panel " << a.panel.right << "x" << a.panel.bottom;
                    continue;
                }
                EXPECT_TRUE(inside(a.picture, s.client));
                const Rect& p = a.panel;
                if (a.panelBelow) {
                    EXPECT_GE(p.top, a.picture.bottom);
                } else {
                    EXPECT_GE(p.left, a.picture.right);
                    // Level with the plot frame's top.
                    EXPECT_NEAR(p.top, plotFrameTopLayout * a.pictureScaleEighths / 8.0 / s.dpr, 1.0);
                }
            }
        }
    }
}

// The picture fills the space the panel leaves: a step larger would not fit, and at the steps
// the rasterizer draws, it covers most of that space in one direction.
TEST(WindowArrangement, ThePictureTakesTheSpaceThePanelLeaves) {
    for (const Screen& s : screens) {
        for (const DialogTemplate* t : panels) {
            SCOPED_TRACE(::testing::Message()
                         << s.client.cx << "x" << s.client.cy << "@" << s.dpr << " panel " << t->id);
            const WindowArrangement a = arrangeWindow({s.client, s.dpr, t, 1.5, 1.75, 100});
            const Size space = a.panelBelow ? Size{s.client.cx, a.panel.top - arrangementGap}
                                            : Size{a.panel.left - arrangementGap, s.client.cy};
            const Size extent{arrangedPictureExtent.right, arrangedPictureExtent.bottom};
            const int next = a.pictureScaleEighths + pictureScaleStepEighths;
            EXPECT_TRUE(scaledLengthEighths(extent.cx, next) > std::floor(space.cx * s.dpr + 1e-9) ||
                        scaledLengthEighths(extent.cy, next) > std::floor(space.cy * s.dpr + 1e-9));
            const double filled = std::max((a.picture.right - a.picture.left) / static_cast<double>(space.cx),
                                           (a.picture.bottom - a.picture.top) / static_cast<double>(space.cy));
            const double step =
                static_cast<double>(a.pictureScaleEighths) / (a.pictureScaleEighths + pictureScaleStepEighths);
            EXPECT_GE(filled, std::min(0.85, step)) << "scale " << a.pictureScaleEighths << " eighths";
        }
    }
}

// The panel's controls, placed by the flow and rounded to pixels, lie inside its border, and
// those apart in the template stay apart (a group box only around what it holds).
TEST(WindowArrangement, TheArrangedControlsLieInsideThePanelAndApart) {
    for (const Screen& s : screens) {
        for (const DialogTemplate* t : panels) {
            SCOPED_TRACE(::testing::Message()
                         << s.client.cx << "x" << s.client.cy << "@" << s.dpr << " panel " << t->id);
            const WindowArrangement a = arrangeWindow({s.client, s.dpr, t, 1.5, 1.75, 125});
            const Size inner{a.panel.right - a.panel.left - 2, a.panel.bottom - a.panel.top - 2};
            for (int i = 0; i < t->controlCount; ++i) {
                const Rect r = arrangedControlRect(a, t->controls[i], a.flow.offsets[i]);
                EXPECT_TRUE(inside(r, inner)) << "control " << i;
                for (int j = i + 1; j < t->controlCount; ++j) {
                    const bool box = t->controls[i].kind == ControlKind::groupBox ||
                                     t->controls[i].kind == ControlKind::groupBoxRight ||
                                     t->controls[j].kind == ControlKind::groupBox ||
                                     t->controls[j].kind == ControlKind::groupBoxRight;
                    const ControlTemplate &a1 = t->controls[i], &b1 = t->controls[j];
                    const bool touching = overlap(Rect{a1.x, a1.y, a1.x + a1.cx, a1.y + a1.cy},
                                                  Rect{b1.x, b1.y, b1.x + b1.cx, b1.y + b1.cy});
                    if (box || touching) continue;
                    EXPECT_FALSE(overlap(r, arrangedControlRect(a, t->controls[j], a.flow.offsets[j])))
                        << "controls " << i << " and " << j;
                }
            }
        }
    }
}

// A short client area makes the bound panel flow into columns; a tall one keeps its template.
TEST(WindowArrangement, ThePanelFlowsOnlyWhereItsTemplateDoesNotFit) {
    const DialogTemplate& box = resources::boxDialogTemplate;
    const WindowArrangement tall = arrangeWindow({{1920, 1055}, 1.0, &box, 1.5, 1.75, 100});
    EXPECT_EQ(tall.flow.columns, 1);
    EXPECT_EQ(tall.panel.right - tall.panel.left, static_cast<int>(std::lround(box.cx * 1.5)) + 2);
    const WindowArrangement shortOne = arrangeWindow({{1280, 600}, 1.0, &box, 1.5, 1.75, 100});
    EXPECT_GE(shortOne.flow.columns, 2);
    EXPECT_LE(shortOne.panel.bottom, 600);
}

// The two waves' panel is wide and low: on a small wide screen the picture is larger above it
// than beside it, and it goes below; on a large one beside it gives as large a picture.
TEST(WindowArrangement, AWideLowPanelGoesBelowWhereThePictureIsLargerThere) {
    const DialogTemplate& two = resources::twoWavesDialogTemplate;
    const WindowArrangement small = arrangeWindow({{1024, 575}, 1.0, &two, 1.5, 1.75, 100});
    EXPECT_TRUE(small.panelBelow);
    EXPECT_EQ(small.pictureScaleEighths, 4);
    EXPECT_LE(small.panel.bottom, 575);
    const WindowArrangement large = arrangeWindow({{1920, 1055}, 1.0, &two, 1.5, 1.75, 100});
    EXPECT_FALSE(large.panelBelow);
    EXPECT_EQ(large.pictureScaleEighths, 10);
}

TEST(WindowArrangement, ALargerPanelLeavesASmallerPicture) {
    int previousWidth = 0, previousScale = 1 << 20;
    for (int zoom : panelZoomSteps) {
        SCOPED_TRACE(zoom);
        const WindowArrangement a = arrangeWindow({{1920, 1055}, 1.0, &resources::boxDialogTemplate, 1.5, 1.75, zoom});
        EXPECT_GT(a.panel.right - a.panel.left, previousWidth);
        EXPECT_LE(a.pictureScaleEighths, previousScale);
        previousWidth = a.panel.right - a.panel.left;
        previousScale = a.pictureScaleEighths;
    }
    // Without a panel the picture takes the whole client area.
    const Size exact{arrangedPictureExtent.right, arrangedPictureExtent.bottom};
    const WindowArrangement alone = arrangeWindow({exact, 1.0, nullptr, 1.5, 1.75, 100});
    EXPECT_EQ(alone.pictureScaleEighths, 8);
    EXPECT_EQ(alone.picture, arrangedPictureExtent);
}

// A page's request: CSS pixels as window pixels, the panel's template pixels at 9/8, a gap kept at
// the viewport's edges, and a client area that scrolls down to a panel below the picture.
ArrangementRequest pageRequest(Size client, double ratio, const DialogTemplate* panel) {
    ArrangementRequest r{client, ratio, panel, 1.5, 1.625, 100};
    r.panelPixelScale = 9.0 / 8;
    r.edgeGap = arrangementGap;
    r.scrolls = true;
    return r;
}

// Upright, a page scrolls to the panel below the picture instead of shrinking the picture to hold
// it: the picture as large as with no panel at all, the panel below it, at the page's zoom of the
// template's pixels and within the width where a flow of its groups allows. A window of the same
// size shrinks the picture instead, keeping the panel inside.
TEST(WindowArrangement, AnUprightPageScrollsToThePanelInsteadOfShrinkingThePicture) {
    const Size tall[] = {{390, 800}, {768, 980}, {600, 1000}};
    for (const Size client : tall) {
        for (const DialogTemplate* t : panels) {
            SCOPED_TRACE(::testing::Message() << client.cx << "x" << client.cy << " panel " << t->id);
            const double ratio = client.cx < 500 ? 3.0 : 2.0;
            const WindowArrangement page = arrangeWindow(pageRequest(client, ratio, t));
            const WindowArrangement alone = arrangeWindow(pageRequest(client, ratio, nullptr));
            EXPECT_TRUE(page.panelBelow);
            EXPECT_EQ(page.pictureScaleEighths, alone.pictureScaleEighths);
            EXPECT_GE(page.panel.top, page.picture.bottom + arrangementGap);
            EXPECT_EQ(page.panel.left, arrangementGap);
            const int width = static_cast<int>(
                std::ceil((static_cast<double>(std::lround(page.flow.size.cx * 1.5)) + 2) * 9.0 / 8 - 1e-9));
            EXPECT_EQ(page.panel.right - page.panel.left, width);
            // Nothing of the panel beyond the right edge: a page scrolls down, never sideways (the
            // two waves' wide panel stacks its groups on a phone).
            EXPECT_LE(page.panel.right + arrangementGap, client.cx);
            ArrangementRequest windowed = pageRequest(client, ratio, t);
            windowed.scrolls = false;
            const WindowArrangement window = arrangeWindow(windowed);
            EXPECT_LE(window.pictureScaleEighths, page.pictureScaleEighths);
            if (window.panelBelow && window.panel.right <= client.cx) {
                EXPECT_LE(window.panel.bottom, client.cy);
            }
        }
    }
}

// The page's shape is its viewport's, menu bar included: a client area a little wider than tall
// below a menu bar is upright, and there the panel stands below the picture.
TEST(WindowArrangement, AMenuBarCountsInThePagesShape) {
    const DialogTemplate& box = resources::boxDialogTemplate;
    ArrangementRequest r = pageRequest({1000, 990}, 1.0, &box);
    EXPECT_FALSE(arrangeWindow(r).panelBelow);
    r.menuBarHeight = 22;
    EXPECT_TRUE(arrangeWindow(r).panelBelow);
}

// scale=1: the picture at the scale asked for, wherever that puts the panel, which still stands off
// the picture; a wide page whose picture has no room beside the panel puts the panel below.
TEST(WindowArrangement, AFixedScaleKeepsThePanelOffThePicture) {
    struct Case {
        Size client;
        double ratio;
        int eighths;
        bool below;
    };
    const Case cases[] = {{{1400, 878}, 1.0, 8, false},
                          {{1400, 878}, 2.0, 16, false},
                          {{1200, 700}, 1.0, 8, true},
                          {{600, 900}, 3.0, 24, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.client.cx << "x" << c.client.cy << "@" << c.ratio);
        ArrangementRequest r = pageRequest(c.client, c.ratio, &resources::boxDialogTemplate);
        r.fixedScaleEighths = c.eighths;
        const WindowArrangement a = arrangeWindow(r);
        EXPECT_EQ(a.pictureScaleEighths, c.eighths);
        EXPECT_EQ(a.panelBelow, c.below);
        EXPECT_FALSE(overlap(a.panel, a.picture));
    }
}

TEST(WindowArrangement, ZoomStepsLikeABrowser) {
    struct Case {
        int from, direction, to;
    };
    const Case cases[] = {{100, +1, 110}, {110, +1, 125}, {175, +1, 200}, {200, +1, 200}, {100, -1, 90}, {90, -1, 80},
                          {80, -1, 80},   {150, 0, 100},  {80, 0, 100},   {115, +1, 125}, {115, -1, 110}};
    for (const Case& c : cases)
        EXPECT_EQ(steppedZoomPercent(c.from, c.direction), c.to) << c.from << " " << c.direction;
}

}  // namespace
}  // namespace mv::platform
