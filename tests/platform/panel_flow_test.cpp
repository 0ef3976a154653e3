// The program's panels arranged for shorter heights: groups stay whole, nothing overlaps, the
// panel gets no taller than it is allowed where its groups allow, and a panel that fits is left
// exactly as designed.
#include "platform/panel_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/dialogs.h"

namespace mv::platform {
namespace {

struct Panel {
    const char* name;
    const DialogTemplate* dialog;
    int bands;
};

const Panel panels[] = {
    {"two waves", &resources::twoWavesDialogTemplate, 1},
    // STOP; Amplitudes; Kinetic Energies; the potential bar beside Horizontal Scale and Display Speed
    {"five waves", &resources::fiveWavesDialogTemplate, 4},
    // STOP; Amplitudes; pMean beside Horizontal Scale; Display Speed
    {"sixteen waves", &resources::sixteenWavesDialogTemplate, 4},
    {"harmonic", &resources::harmonicDialogTemplate, 4},  // STOP; Amplitudes; Alpha; Display Speed
    {"box", &resources::boxDialogTemplate, 4},            // START with STOP; the same below
};

Rect controlRect(const ControlTemplate& c, Point offset) {
    return Rect{c.x + offset.x, c.y + offset.y, c.x + offset.x + c.cx, c.y + offset.y + c.cy};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(PanelFlow, ThePanelsGroupsAreItsRowsOfControls) {
    for (const Panel& p : panels) {
        const PanelBands bands = panelBands(*p.dialog);
        EXPECT_EQ(static_cast<int>(bands.bands.size()), p.bands) << p.name;
        for (std::size_t k = 1; k < bands.bands.size(); ++k) {
            EXPECT_LE(bands.bands[k - 1].bottom, bands.bands[k].top) << p.name << " band " << k;
        }
        // A bar and the value label right after it in the template share a band.
        for (int i = 0; i + 1 < p.dialog->controlCount; ++i) {
            const ControlTemplate& c = p.dialog->controls[i];
            if (c.kind == ControlKind::horizontalScrollBar &&
                p.dialog->controls[i + 1].kind == ControlKind::staticLeft) {
                EXPECT_EQ(bands.bandOf[i], bands.bandOf[i + 1]) << p.name << " control " << i;
            }
        }
    }
}

TEST(PanelFlow, APanelThatFitsIsLeftAsDesigned) {
    for (const Panel& p : panels) {
        for (int height : {p.dialog->cy, p.dialog->cy + 1, 1000}) {
            const PanelFlow flow = flowPanel(*p.dialog, height);
            EXPECT_EQ(flow.size.cx, p.dialog->cx) << p.name;
            EXPECT_EQ(flow.size.cy, p.dialog->cy) << p.name;
            EXPECT_EQ(flow.columns, 1) << p.name;
            for (const Point& o : flow.offsets) EXPECT_EQ(o, Point{}) << p.name;
        }
    }
}

TEST(PanelFlow, AShortHeightFlowsWholeGroupsIntoColumnsWithoutOverlap) {
    for (const Panel& p : panels) {
        const PanelBands bands = panelBands(*p.dialog);
        int tallestBand = 0;
        for (const Rect& b : bands.bands) tallestBand = std::max(tallestBand, b.bottom - b.top);
        for (int height : {p.dialog->cy - 1, 330, 300, 250, 200, 120, 40}) {
            const std::string where = std::string(p.name) + " at " + std::to_string(height);
            const PanelFlow flow = flowPanel(*p.dialog, height);
            ASSERT_EQ(static_cast<int>(flow.offsets.size()), p.dialog->controlCount) << where;
            // Every control of a band moves by the same offset.
            std::vector<Point> bandOffset(bands.bands.size());
            std::vector<bool> seen(bands.bands.size(), false);
            for (int i = 0; i < p.dialog->controlCount; ++i) {
                const int b = bands.bandOf[i];
                if (seen[b]) {
                    EXPECT_EQ(flow.offsets[i], bandOffset[b]) << where << " control " << i;
                }
                bandOffset[b] = flow.offsets[i];
                seen[b] = true;
            }
            // Moved bands meet no other band, and everything lies inside the arranged panel.
            for (std::size_t a = 0; a < bands.bands.size(); ++a) {
                const Rect ra = controlRect(
                    {ControlKind::staticLeft, 0, nullptr, bands.bands[a].left, bands.bands[a].top,
                     bands.bands[a].right - bands.bands[a].left, bands.bands[a].bottom - bands.bands[a].top},
                    bandOffset[a]);
                EXPECT_GE(ra.left, 0) << where;
                EXPECT_GE(ra.top, 0) << where;
                EXPECT_LE(ra.right, flow.size.cx) << where;
                EXPECT_LE(ra.bottom, flow.size.cy) << where;
                for (std::size_t b = a + 1; b < bands.bands.size(); ++b) {
                    const Rect rb = controlRect(
                        {ControlKind::staticLeft, 0, nullptr, bands.bands[b].left, bands.bands[b].top,
                         bands.bands[b].right - bands.bands[b].left, bands.bands[b].bottom - bands.bands[b].top},
                        bandOffset[b]);
                    EXPECT_FALSE(overlap(ra, rb)) << where << " bands " << a << " and " << b;
                }
            }
            // As tall as allowed, unless one group alone is taller; more columns only when needed.
            const int margins = p.dialog->cy - (bands.bands.back().bottom - bands.bands.front().top);
            EXPECT_LE(flow.size.cy, std::max(height, tallestBand + margins)) << where;
            if (bands.bands.size() > 1) {
                EXPECT_GT(flow.columns, 1) << where;
            }
            EXPECT_LE(flow.columns, static_cast<int>(bands.bands.size())) << where;
        }
    }
}

TEST(PanelFlow, TheBoundPanelOnAShortScreenKeepsAmplitudesAndMovesTheBarsBeside) {
    // 330 dialog units (536 pixels): the amplitudes fit, the Alpha bar below them does not.
    const DialogTemplate& box = resources::boxDialogTemplate;
    const PanelFlow flow = flowPanel(box, 330);
    const PanelBands bands = panelBands(box);
    ASSERT_EQ(flow.columns, 2);
    for (int i = 0; i < box.controlCount; ++i) {
        const int b = bands.bandOf[i];
        // START/STOP and the amplitudes stay; Alpha and Display Speed go to the top of the second column.
        if (b < 2) {
            EXPECT_EQ(flow.offsets[i], Point{}) << i;
        }
        if (b >= 2) {
            EXPECT_GT(flow.offsets[i].x, 0) << i;
        }
    }
    EXPECT_EQ(bands.bands[2].top +
                  flow.offsets[std::find(bands.bandOf.begin(), bands.bandOf.end(), 2) - bands.bandOf.begin()].y,
              bands.bands[0].top);
    EXPECT_LE(flow.size.cy, 330);
}

// A phone held upright: a panel wider than the screen stacks the groups that stand side by side,
// so that nothing lies beyond the screen's right edge.
TEST(PanelFlow, ANarrowScreenStacksTheGroupsSideBySideAndKeepsEachWhole) {
    for (const Panel& p : panels) {
        for (int width : {p.dialog->cx, p.dialog->cx + 40}) {
            const PanelFlow flow = stackPanel(*p.dialog, width);
            EXPECT_EQ(flow.size.cx, p.dialog->cx) << p.name;
            EXPECT_EQ(flow.size.cy, p.dialog->cy) << p.name;
            for (const Point& o : flow.offsets) EXPECT_EQ(o, Point{}) << p.name;
        }
    }
    // The two waves' wide, low panel: the potential, each component wave and STOP side by side.
    const DialogTemplate& two = resources::twoWavesDialogTemplate;
    for (int width : {200, 150, 120}) {
        SCOPED_TRACE(width);
        const PanelFlow flow = stackPanel(two, width);
        int widestControl = 0;
        for (int i = 0; i < two.controlCount; ++i) widestControl = std::max(widestControl, two.controls[i].cx);
        EXPECT_LE(flow.size.cx, std::max(width, two.x + widestControl + 100)) << "wider than its groups need";
        EXPECT_LT(flow.size.cx, two.cx);
        EXPECT_GT(flow.size.cy, two.cy);
        for (int i = 0; i < two.controlCount; ++i) {
            const Rect a = controlRect(two.controls[i], flow.offsets[i]);
            EXPECT_GE(a.left, 0) << i;
            EXPECT_GE(a.top, 0) << i;
            EXPECT_LE(a.right, flow.size.cx) << i;
            EXPECT_LE(a.bottom, flow.size.cy) << i;
            for (int j = i + 1; j < two.controlCount; ++j) {
                const Rect b = controlRect(two.controls[j], flow.offsets[j]);
                EXPECT_FALSE(overlap(a, b)) << i << " and " << j;
                // Controls that stood side by side within a few units (a bar and its captions)
                // move together.
                const Rect ta = controlRect(two.controls[i], Point{}), tb = controlRect(two.controls[j], Point{});
                if (ta.left <= tb.right && tb.left <= ta.right) {
                    EXPECT_EQ(flow.offsets[i], flow.offsets[j]) << i << " and " << j;
                }
            }
        }
    }
}

}  // namespace
}  // namespace mv::platform
