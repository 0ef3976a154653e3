// The static pictures of the free-particle Demonstrations: the tick lists of their axes and
// what lands on the canvas at the columns and rows the layout fixes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/palette.h"
#include "draw/text_output.h"
#include "free/axis_ticks.h"
#include "free/five_wave_animation.h"
#include "free/sixteen_wave_animation.h"
#include "free/two_wave_animation.h"

namespace mv {
namespace {

// Checks the axis tick lists as plain numbers first and then the drawn scenes by reading pixels
// back from an off-screen canvas. The picture tests compute the same tick lists and use their
// columns to know where ticks and labels must appear, so a wrong list is best looked for in the
// AxisTicks tests. Caption boxes are built from text widths measured on the canvas, and the tests
// share one palette, which has to exist before a scene is drawn.
std::vector<int> majorNumbers(const free::AxisTickList& list) {
    std::vector<int> out;
    for (int k = 0; k < list.count; ++k) {
        if (list.tick[k].major) out.push_back(list.tick[k].number);
    }
    return out;
}

// Returns -1 for a number that is not in the list; the checked columns lie to the right of 50, so
// it cannot be mistaken for one.
int columnOf(const free::AxisTickList& list, int number) {
    for (int k = 0; k < list.count; ++k) {
        if (list.tick[k].number == number) return list.tick[k].x;
    }
    return -1;
}

TEST(AxisTicks, TwoWaveAxisHasOneTickPerNanometreOverTwentyNanometres) {
    free::AxisTickList list;
    free::twoWaveAxisTicks(list);
    // Stops the test on a wrong count, because the lines below index up to tick 20.
    ASSERT_EQ(list.count, 21);
    EXPECT_EQ(list.tick[0].number, 0);
    EXPECT_EQ(list.tick[20].number, 20);
    EXPECT_EQ(columnOf(list, 0), 52);
    EXPECT_EQ(columnOf(list, 1), 81);  // 52 + trunc(2000 / 67)
    EXPECT_EQ(columnOf(list, 10), 350);
    EXPECT_EQ(columnOf(list, 20), 649);
    EXPECT_EQ(majorNumbers(list), (std::vector<int>{0, 10, 20}));
}

struct ScaledAxisCase {
    float scale;
    int first, last;
    std::vector<int> majors;
    std::vector<std::pair<int, int>> columns;  // tick number, screen x
};

// Column is 152 + 1000 * number / scale with the fraction dropped, and ticks are kept for 50 < x
// <= 650. At scale 80 tick 39 falls on 152 + 487 = 639, while tick 40 would need 652. At scale 30
// tick -1 is at 152 - 33 = 119; rounding down instead would give 118.
TEST(AxisTicks, ScaledAxisFollowsTheHorizontalScale) {
    const ScaledAxisCase cases[] = {
        {80.0f, -8, 39, {0, 10, 20, 30}, {{-8, 52}, {-1, 140}, {0, 152}, {1, 164}, {39, 639}}},
        {10.0f, -1, 4, {0}, {{-1, 52}, {0, 152}, {1, 252}, {4, 552}}},
        {200.0f, -20, 99, {-20, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, {{-20, 52}, {0, 152}, {99, 647}}},
        // 1000 / 30 is not whole: truncation toward zero on both sides of the origin.
        {30.0f, -3, 14, {0, 10}, {{-3, 52}, {-1, 119}, {1, 185}, {14, 618}}},
    };
    for (const ScaledAxisCase& c : cases) {
        SCOPED_TRACE(c.scale);
        free::AxisTickList list;
        free::scaledAxisTicks(c.scale, list);
        // An empty list would make the index count - 1 below negative.
        ASSERT_GT(list.count, 0);
        EXPECT_EQ(list.tick[0].number, c.first);
        EXPECT_EQ(list.tick[list.count - 1].number, c.last);
        // Together with the first and last number this shows that the list has no gaps or repeats.
        EXPECT_EQ(list.count, c.last - c.first + 1);
        EXPECT_EQ(majorNumbers(list), c.majors);
        for (auto [number, x] : c.columns) EXPECT_EQ(columnOf(list, number), x) << "tick " << number;
        for (int k = 0; k < list.count; ++k) {
            EXPECT_GT(list.tick[k].x, 50);
            EXPECT_LE(list.tick[k].x, 650);
        }
    }
}

// A spacing of 1000 / scale has no finite value at zero, so the list must come back empty.
TEST(AxisTicks, NoAxisWithoutAPositiveScale) {
    free::AxisTickList list;
    free::scaledAxisTicks(0.0f, list);
    EXPECT_EQ(list.count, 0);
}

// ---- pixels

bool isGreen(platform::Rgb c) { return c.g > 200 && c.r < 100 && c.b < 100; }
// Accepts a hit one column to either side, but the row must match exactly.
bool greenNear(const raster::Canvas& dc, int x, int y) {
    return isGreen(dc.pixel(x - 1, y)) || isGreen(dc.pixel(x, y)) || isGreen(dc.pixel(x + 1, y));
}
// Text is smoothed, so its ink counts from half intensity on.
bool isGreenInk(platform::Rgb c) { return c.g > 100 && c.r < c.g / 2 && c.b < c.g / 2; }
// Right and bottom are exclusive, so boxes that share an edge do not count a pixel twice.
int greenIn(const raster::Canvas& dc, const platform::Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) n += isGreenInk(dc.pixel(x, y));
    }
    return n;
}

class FreePicture : public ::testing::Test {
protected:
    // Runs once for the suite; the test for an existing palette keeps one made earlier in the same
    // program.
    static void SetUpTestSuite() {
        if (!draw::paletteExists()) draw::createPalette();
    }
    raster::Canvas dc{1024, 768};
};

// Long ticks with a label for tens, short ones otherwise, hanging from the frame's bottom edge.
void expectAxis(const raster::Canvas& dc, const free::AxisTickList& ticks, int axisY, bool labelsApart) {
    for (int k = 0; k < ticks.count; ++k) {
        const free::AxisTick& t = ticks.tick[k];
        SCOPED_TRACE("tick " + std::to_string(t.number));
        // Five rows below the edge both kinds of tick are present; at fourteen rows the short ones
        // have ended.
        EXPECT_TRUE(greenNear(dc, t.x, axisY + 5));
        EXPECT_EQ(greenNear(dc, t.x, axisY + 14), t.major);
        // The digits of a label drawn at x - 15 with its leading blanks cover the tick's column;
        // the upper rows of the label stay clear of the axis caption below.
        const platform::Rect label{t.x - 8, axisY + 22, t.x + 8, axisY + 38};
        if (t.major) {
            EXPECT_GT(greenIn(dc, label), 10);
        } else if (labelsApart) {
            // Needs ticks far enough apart. At scale 80 the boxes of ticks 0 and 1 span 144 to 160
            // and 156 to 172, so the label of tick 0 may reach into the box of tick 1.
            EXPECT_EQ(greenIn(dc, label), 0);
        }
    }
}

TEST_F(FreePicture, FiveWaveAxisAtScales80And10And200) {
    for (float scale : {80.0f, 10.0f, 200.0f}) {
        SCOPED_TRACE(scale);
        draw::beginScene(dc);
        free::drawFiveWaveScene(dc, scale);
        free::AxisTickList ticks;
        free::scaledAxisTicks(scale, ticks);
        expectAxis(dc, ticks, 660, scale < 50.0f);
        // Nothing between neighbouring ticks.
        const int gapX = (ticks.tick[0].x + ticks.tick[1].x) / 2;
        // At scale 200 the first ticks are at 52 and 57, so the middle is 54 and columns 53 to 55
        // are examined, still between the two. Closer ticks would leave no room for the check.
        if (ticks.tick[1].x - ticks.tick[0].x > 4) {
            EXPECT_FALSE(greenNear(dc, gapX, 665));
        }
    }
}

TEST_F(FreePicture, FiveWaveAxisIsRedrawnForANewScale) {
    draw::beginScene(dc);
    free::drawFiveWaveScene(dc, 80.0f);
    EXPECT_TRUE(greenNear(dc, 164, 665));  // tick 1 at scale 80
    // The same canvas is used again, so the next check also proves that the old tick at 164 has
    // been wiped.
    draw::beginScene(dc);
    free::drawFiveWaveScene(dc, 10.0f);
    EXPECT_FALSE(greenNear(dc, 164, 665));
    EXPECT_TRUE(greenNear(dc, 252, 665));  // tick 1 at scale 10
}

TEST_F(FreePicture, FiveWaveFrameZeroLineAndTimeCaption) {
    draw::beginScene(dc);
    const int timeX = free::drawFiveWaveScene(dc, 80.0f);
    EXPECT_TRUE(isGreen(dc.pixel(48, 300)));
    EXPECT_TRUE(isGreen(dc.pixel(654, 300)));
    EXPECT_TRUE(isGreen(dc.pixel(300, 40)));
    EXPECT_TRUE(isGreen(dc.pixel(300, 659)));
    // The row just inside the top edge must already be free of green, which pins the lower side of
    // that line to row 40.
    EXPECT_FALSE(isGreen(dc.pixel(300, 41)));
    EXPECT_EQ(dc.pixel(300, 161), platform::rgb(221, 221, 221));
    // Widths are measured in the selected font, so the caption's font has to be set first.
    dc.selectFont(draw::Palette.fontLarge);
    const int w = draw::captionWidth(dc, "Time =");
    EXPECT_EQ(timeX, 691 + w);
    EXPECT_GT(greenIn(dc, platform::Rect{690, 42, 690 + w, 66}), 20);      // "Time ="
    EXPECT_GT(greenIn(dc, platform::Rect{756 + w, 42, 780 + w, 66}), 10);  // "fs"
    EXPECT_EQ(greenIn(dc, platform::Rect{timeX, 42, 750 + w, 66}), 0);     // no time before 1 fs
    EXPECT_GT(greenIn(dc, platform::Rect{270, 700, 450, 724}), 50);        // axis caption
}

TEST_F(FreePicture, SixteenWaveSceneAxisAndFrame) {
    for (float scale : {80.0f, 10.0f}) {
        SCOPED_TRACE(scale);
        draw::beginScene(dc);
        free::drawSixteenWaveScene(dc, scale);
        free::AxisTickList ticks;
        free::scaledAxisTicks(scale, ticks);
        // The argument is true for scale 10, where ticks are 100 columns apart, and false for 80,
        // where labels can reach their neighbours.
        expectAxis(dc, ticks, 520, scale < 50.0f);
    }
    EXPECT_TRUE(isGreen(dc.pixel(48, 300)));
    EXPECT_TRUE(isGreen(dc.pixel(300, 50)));
    EXPECT_TRUE(isGreen(dc.pixel(300, 519)));
    EXPECT_EQ(dc.pixel(300, 251), platform::rgb(221, 221, 221));
    EXPECT_GT(greenIn(dc, platform::Rect{270, 565, 450, 589}), 50);
}

TEST_F(FreePicture, TwoWaveFrameZeroLineAndAxis) {
    draw::beginScene(dc);
    free::drawTwoWavePicture(dc);
    EXPECT_TRUE(isGreen(dc.pixel(48, 300)));
    EXPECT_TRUE(isGreen(dc.pixel(654, 300)));
    EXPECT_TRUE(isGreen(dc.pixel(300, 130)));
    EXPECT_TRUE(isGreen(dc.pixel(300, 459)));
    // The two ends of the zero line are probed, at columns 50 and 650.
    EXPECT_EQ(dc.pixel(50, 211), platform::rgb(221, 221, 221));
    EXPECT_EQ(dc.pixel(650, 211), platform::rgb(221, 221, 221));
    free::AxisTickList ticks;
    free::twoWaveAxisTicks(ticks);
    expectAxis(dc, ticks, 460, true);
    EXPECT_GT(greenIn(dc, platform::Rect{270, 500, 450, 524}), 50);
    EXPECT_GT(greenIn(dc, platform::Rect{98, 40, 400, 64}), 100);  // title
}

// Each caption piece sits where the widths of the pieces before it put it.
TEST_F(FreePicture, TwoWaveCaptionPiecesPlacedByTheirMeasuredWidths) {
    draw::beginScene(dc);
    const int timeX = free::drawTwoWavePicture(dc);
    // Selects the font before measuring, which leaves the canvas on the font of the last call.
    auto width = [&](raster::Font font, const char* text) {
        dc.selectFont(font);
        return draw::captionWidth(dc, text);
    };
    const raster::Font large = draw::Palette.fontLarge, small = draw::Palette.fontSmall,
                       symbol = draw::Palette.fontSymbol;
    const int wa = width(large, "Probability Density");
    const int wb = width(symbol,
                         "\xBD"
                         "Y"
                         "\xBD");
    const int wd = width(large, "Real Part of");
    const int we = width(symbol, "Y = j");
    const int wf = width(small, "1");
    const int wg = width(symbol, "+  j");
    const int wi = width(large, "Component Wave");
    const int wj = width(symbol, "j");
    const int wo = width(large, "Time =");
    // Offsets add up along the caption line: the text starts at 670, the symbols follow after a
    // gap of 8 at 678 + wd, and the subscript starts 2 columns behind them.
    const int xf = 680 + wd + we;
    const int xg = xf + wf + 8;
    struct Piece {
        const char* name;
        platform::Rect box;
    };
    const Piece pieces[] = {
        {"a", {670, 190, 670 + wa, 214}},
        {"b", {674 + wa, 190, 674 + wa + wb, 214}},
        {"c superscript", {673 + wa + wb, 183, 683 + wa + wb, 195}},
        {"e", {678 + wd, 269, 678 + wd + we, 293}},
        {"f subscript", {xf, 282, xf + wf, 298}},
        {"g", {xg, 269, xg + wg, 293}},
        {"h subscript", {xg + wg + 2, 282, xg + wg + 12, 298}},
        {"j", {678 + wi, 339, 678 + wi + wj, 363}},
        {"k subscript", {680 + wi + wj, 352, 690 + wi + wj, 368}},
        {"m", {678 + wi, 389, 678 + wi + wj, 413}},
        {"n subscript", {680 + wi + wj, 402, 690 + wi + wj, 418}},
        {"p", {748 + wo, 442, 770 + wo, 466}},
    };
    // The limit is low because some boxes hold just a small subscript with few pixels of ink.
    for (const Piece& p : pieces) EXPECT_GT(greenIn(dc, p.box), 2) << p.name;
    // The symbol pieces start after a clear gap of 4 and 8 pixels behind the measured text.
    EXPECT_EQ(greenIn(dc, platform::Rect{670 + wa, 190, 674 + wa, 214}), 0);
    // An empty gap followed by ink within the next four columns fixes the start of the piece from
    // both sides.
    EXPECT_GT(greenIn(dc, platform::Rect{674 + wa, 190, 678 + wa, 214}), 0);
    EXPECT_EQ(greenIn(dc, platform::Rect{670 + wd, 269, 678 + wd, 293}), 0);
    EXPECT_GT(greenIn(dc, platform::Rect{678 + wd, 269, 682 + wd, 293}), 0);
    // Nothing beyond the last piece of a caption line.
    EXPECT_EQ(greenIn(dc, platform::Rect{xg + wg + 16, 260, 1000, 300}), 0);
    EXPECT_EQ(greenIn(dc, platform::Rect{694 + wi + wj, 330, 1000, 420}), 0);
    // The returned column lies 683 + wo, before the unit at 748 + wo, and the space between them
    // is still empty.
    EXPECT_EQ(timeX, 683 + wo);
    EXPECT_EQ(greenIn(dc, platform::Rect{timeX, 442, 746 + wo, 466}), 0);  // the time comes with frame 0
}

}  // namespace
}  // namespace mv
