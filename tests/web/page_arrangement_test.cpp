#include "web/page_arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/dialog_units.h"
#include "platform/layout_scale.h"
#include "platform/picture_scale.h"
#include "resources/dialogs.h"

namespace mv::web {
namespace {

using platform::DialogTemplate;

// A screen as the page sees it: a browser zoom of Z % is a viewport of the size divided by Z at
// the ratio times Z; the menu bar 22 CSS pixels, ending on a device pixel.
struct Screen {
    const char* name;
    double width, height, ratio;
};

double alignedMenu(double ratio) {
    for (int h = 22; h < 40; ++h) {
        if (std::abs(h * ratio - std::round(h * ratio)) < 1e-6) return h;
    }
    return 22;
}

PageViewport viewportOf(const Screen& s) { return PageViewport{s.width, s.height, alignedMenu(s.ratio), s.ratio}; }

std::vector<Screen> screens() {
    std::vector<Screen> list = {
        {"1024x600", 1024, 600, 1},          {"1280x720", 1280, 720, 1},       {"1366x768", 1366, 768, 1},
        {"3840x2160", 3840, 2160, 1},        {"3840x2160@2", 1920, 1080, 2},   {"900x600 window", 900, 600, 1},
        {"phone 390x844@3", 390, 844, 3},    {"phone 844x390@3", 844, 390, 3}, {"tablet 1024x768@2", 1024, 768, 2},
        {"tablet 768x1024@2", 768, 1024, 2}, {"500x400 window", 500, 400, 1},  {"1280x1024", 1280, 1024, 1},
        {"1200x1190 window", 1200, 1190, 1},
    };
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
        list.push_back({"1920x1080", 1920 / ratio, 1080 / ratio, ratio});
    }
    for (double zoom : {0.5, 0.67, 0.75, 0.8, 0.9, 1.1, 1.25, 1.5, 1.75, 2.0}) {
        list.push_back({"1920x1080 zoomed", 1920 / zoom, 1080 / zoom, zoom});
    }
    return list;
}

std::string describe(const Screen& s, const PageArrangement& a) {
    std::ostringstream out;
    out << s.name << " (" << s.width << "x" << s.height << " at " << s.ratio << "): eighths " << a.pictureEighths
        << ", picture " << a.pictureDevice.cx << "x" << a.pictureDevice.cy << " device px, panel "
        << (a.below ? "below" : "beside") << " at " << a.panelLeft << "," << a.panelTop << " size " << a.panelWidth
        << "x" << a.panelHeight << " in " << a.flow.columns << " column(s), page " << a.pageHeight;
    return out.str();
}

// Whether some arrangement of the panel's groups (one that fits the viewport's height, or any)
// leaves the picture room beside it at the smallest scale.
bool aFlowLeavesRoom(const Screen& s, const PageViewport& v, const DialogTemplate& panel, bool fittingHeight) {
    for (int units = 1; units <= panel.cy; ++units) {
        const platform::PanelFlow flow = platform::flowPanel(panel, units);
        const platform::Size outer = panelPixels(panel, flow.size);
        const double top = v.menuHeight + pictureFrameTop * platform::pictureScaleStepEighths / 8.0 / s.ratio;
        if (fittingHeight && top + outer.cy * panelZoom > s.height) continue;
        const double room = (s.width - outer.cx * panelZoom - 2 * panelGap) * s.ratio;
        if (platform::scaledLengthEighths(platform::pictureExtent.right, platform::pictureScaleStepEighths) <= room) {
            return true;
        }
    }
    return false;
}

// The largest picture beside an arrangement of the panel's groups that fits the viewport's height.
int largestPictureBeside(const Screen& s, const PageViewport& v, const DialogTemplate& panel) {
    int best = 0;
    for (int units = 1; units <= panel.cy; ++units) {
        const platform::PanelFlow flow = platform::flowPanel(panel, units);
        const platform::Size outer = panelPixels(panel, flow.size);
        const platform::Size space{static_cast<int>((s.width - outer.cx * panelZoom - 2 * panelGap) * s.ratio),
                                   static_cast<int>((s.height - v.menuHeight) * s.ratio)};
        const int eighths =
            platform::pictureScaleEighths({platform::pictureExtent.right, platform::pictureExtent.bottom}, space);
        const double top = v.menuHeight + pictureFrameTop * eighths / 8.0 / s.ratio;
        if (top + outer.cy * panelZoom <= s.height) best = std::max(best, eighths);
    }
    return best;
}

// On every screen and for each panel shape (the bound panels' tall one, the five waves' a little
// shorter, the two waves' wide and flat one): the panel never covers the picture, the picture
// fits the space the panel leaves and fills one of its sides to 85 % (within one scale step while
// the steps are coarser than that), the panel stands beside the picture where the viewport is
// wider than tall and below it where it is taller, and beside the picture it stays within the
// viewport's height wherever an arrangement of its groups can. Nothing is wider than the viewport
// (the two waves' panel, one band that cannot flow, only where the viewport holds its width).
TEST(PageArrangement, EveryScreenShowsThePanelBesideOrBelowAPictureAsLargeAsTheSpaceAllows) {
    const DialogTemplate* panels[] = {&resources::boxDialogTemplate, &resources::fiveWavesDialogTemplate,
                                      &resources::twoWavesDialogTemplate};
    for (const DialogTemplate* panel : panels) {
        for (const Screen& s : screens()) {
            const PageViewport v = viewportOf(s);
            const PageArrangement a = arrangePage(v, panel, false);
            const std::string info = describe(s, a);
            const double pictureRight = a.pictureDevice.cx / s.ratio;
            const double pictureBottom = v.menuHeight + a.pictureDevice.cy / s.ratio;
            EXPECT_TRUE(a.panelLeft >= pictureRight || a.panelTop >= pictureBottom) << info;
            EXPECT_GE(a.panelLeft, 0) << info;
            EXPECT_LE(pictureRight, s.width) << info;
            const platform::Size template_ = panelPixels(*panel, platform::Size{panel->cx, panel->cy});
            if (template_.cx * panelZoom + 2 * panelGap <= s.width) {
                EXPECT_LE(a.panelLeft + a.panelWidth, s.width) << info;
            }
            // The space the panel leaves, in device pixels: below the picture on a wide viewport
            // that does not scroll, the height above the panel.
            const bool wide = s.width >= s.height;
            const bool whole = a.pageHeight <= s.height;
            const double spaceWidth = (a.below ? s.width : s.width - a.panelWidth - 2 * panelGap) * s.ratio;
            const double spaceHeight =
                (a.below && wide && whole ? a.panelTop - panelGap - v.menuHeight : s.height - v.menuHeight) * s.ratio;
            EXPECT_LE(a.pictureDevice.cx, spaceWidth) << info;
            EXPECT_LE(a.pictureDevice.cy, spaceHeight) << info;
            const double e = a.pictureEighths;
            const double share = std::min(0.85, e / (e + platform::pictureScaleStepEighths));
            EXPECT_TRUE(a.pictureDevice.cx >= share * spaceWidth || a.pictureDevice.cy >= share * spaceHeight) << info;
            // Below only on a tall viewport, where the panel beside would leave the picture no room,
            // or where the whole panel fits below without scrolling and the picture is larger so
            // than beside any arrangement of the groups that fits the height.
            if (!wide) {
                EXPECT_TRUE(a.below) << info;
            } else if (a.below && aFlowLeavesRoom(s, v, *panel, false)) {
                EXPECT_TRUE(whole) << info;
                EXPECT_GT(a.pictureEighths, largestPictureBeside(s, v, *panel)) << info;
            }
            if (!a.below && a.panelTop + a.panelHeight > s.height) {
                EXPECT_FALSE(aFlowLeavesRoom(s, v, *panel, true)) << info;
            }
            // The panel's box is its flow's, and beside the picture level with the plot frame.
            EXPECT_DOUBLE_EQ(a.panelWidth,
                             (platform::dialogUnitsToPixelsX(a.flow.size.cx, panel->fontPoints) + 2) * panelZoom);
            if (!a.below) {
                EXPECT_NEAR(a.panelTop, v.menuHeight + pictureFrameTop * e / 8 / s.ratio, 1e-9) << info;
            }
        }
    }
}

// The panels' smallest text, their 8-point font, is 12 CSS pixels.
TEST(PageArrangement, ThePanelsFontIsTwelveCssPixels) {
    EXPECT_DOUBLE_EQ(resources::boxDialogTemplate.fontPoints * 96.0 / 72 * panelZoom, 12.0);
}

// Where the bound panel's template is taller than the viewport, its groups flow into columns
// beside the picture (a 1280 x 720 screen); on a large screen it keeps the template's one column.
TEST(PageArrangement, TheGroupsFlowWhereTheTemplateDoesNotFitTheHeight) {
    const DialogTemplate& box = resources::boxDialogTemplate;
    const PageArrangement small = arrangePage(viewportOf({"", 1280, 720, 1}), &box, false);
    EXPECT_FALSE(small.below);
    EXPECT_GE(small.flow.columns, 2);
    EXPECT_LE(small.panelTop + small.panelHeight, 720);
    const PageArrangement large = arrangePage(viewportOf({"", 1920, 1080, 1}), &box, false);
    EXPECT_EQ(large.flow.columns, 1);
    EXPECT_DOUBLE_EQ(large.panelHeight, panelPixels(box, platform::Size{box.cx, box.cy}).cy * panelZoom);
}

// scale=1: one layout pixel per CSS pixel at every ratio the picture can be drawn at, the panel
// still beside it; without a panel the whole viewport is the picture's.
TEST(PageArrangement, ScaleOneAndNoPanel) {
    for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        const PageArrangement a =
            arrangePage(PageViewport{1400, 900, alignedMenu(ratio), ratio}, &resources::boxDialogTemplate, true);
        EXPECT_FALSE(a.below) << ratio;
        EXPECT_EQ(a.pictureEighths, static_cast<int>(8 * ratio)) << ratio;
        EXPECT_GE(a.panelLeft, a.pictureDevice.cx / ratio) << ratio;
    }
    const PageArrangement alone = arrangePage(PageViewport{1920, 1080, 22, 1}, nullptr, false);
    EXPECT_EQ(alone.pictureEighths, platform::pictureScaleEighths({890, 730}, {1920, 1058}));
    EXPECT_EQ(alone.panelWidth, 0);
    const PageArrangement about = arrangePage(PageViewport{1920, 1080, 22, 1}, &resources::aboutDialogTemplate, false);
    EXPECT_EQ(about.pictureEighths, alone.pictureEighths);
}
}  // namespace
}  // namespace mv::web
