// Captions and numbers on the canvas: scene start, trimmed captions, opaque numbers.
#include <gtest/gtest.h>

#include <vector>

#include "draw/palette.h"
#include "draw/text_output.h"

namespace mv {
namespace {

std::vector<Rgb> snapshot(const Canvas& c) {
    const Rect r = c.clientRect();
    std::vector<Rgb> v;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) v.push_back(c.pixel(x, y));
    return v;
}

bool inkIn(const Canvas& c, const Rect& r, Rgb colour) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (c.pixel(x, y) == colour) return true;
    return false;
}

class TextOutput : public testing::Test {
protected:
    void SetUp() override { createPalette(); }
    void TearDown() override { releasePalette(); }
};

TEST_F(TextOutput, SceneStartClearsAndDrawsGreenTransparentTextInTheLargeFont) {
    Canvas dc(300, 100);
    dc.fillRect(dc.clientRect(), Palette.brushLightGrey);
    // Left over from an earlier scene: a small font, opaque, another colour.
    dc.selectFont(Palette.fontSmall);
    dc.setBackgroundMode(BackgroundMode::opaque);
    dc.setBackgroundColour(rgb(200, 0, 0));
    dc.setTextColour(rgb(0, 0, 255));

    beginScene(dc);
    for (const Rgb& p : snapshot(dc)) ASSERT_TRUE(p == black);
    EXPECT_EQ(dc.textExtent("x", 1).cy, 24);

    dc.fillRect(Rect{0, 0, 300, 100}, Palette.brushLightGrey);
    drawCaption(dc, 10, 10, "Energy");
    // Transparent: the grey around the glyphs stays; the glyphs are green.
    EXPECT_TRUE(inkIn(dc, Rect{10, 10, 80, 34}, textGreen));
    int grey = 0;
    for (int x = 10; x < 10 + captionWidth(dc, "Energy"); ++x) grey += dc.pixel(x, 11) == textLightGrey;
    EXPECT_GT(grey, 0);
}

TEST_F(TextOutput, CaptionsAreDrawnAndMeasuredWithoutTrailingBlanks) {
    Canvas padded(400, 50), plain(400, 50);
    for (Canvas* dc : {&padded, &plain}) beginScene(*dc);
    drawCaption(padded, 5, 5, "Time in fs      ");
    drawCaption(plain, 5, 5, "Time in fs");
    EXPECT_EQ(snapshot(padded), snapshot(plain));
    EXPECT_EQ(captionWidth(padded, "Time in fs      "), captionWidth(plain, "Time in fs"));
    EXPECT_GT(captionWidth(plain, "Time in fs"), captionWidth(plain, "Time"));
}

TEST_F(TextOutput, OpaqueNumbersCoverTheNumberBefore) {
    // The time is redrawn in its 6-character field every frame as it grows; nothing of the
    // earlier numbers may remain.
    Canvas dc(300, 60);
    beginScene(dc);
    drawCaption(dc, 10, 30, "t =");
    prepareOpaqueNumbers(dc);
    for (int t : {0, 7, 9, 10, 99, 100, 12345, 18888}) drawCanvasInteger(dc, 100, 10, t, 6);

    Canvas expected(300, 60);
    beginScene(expected);
    drawCaption(expected, 10, 30, "t =");
    prepareOpaqueNumbers(expected);
    drawCanvasInteger(expected, 100, 10, 18888, 6);
    EXPECT_EQ(snapshot(dc), snapshot(expected));
}

TEST_F(TextOutput, TimeZeroStandsAtTheRightOfItsField) {
    Canvas dc(300, 60);
    beginScene(dc);
    prepareOpaqueNumbers(dc);
    drawCanvasInteger(dc, 100, 10, 0, 6);
    const int blanks = dc.textExtent("     ", 5).cx;
    EXPECT_FALSE(inkIn(dc, Rect{0, 0, 100 + blanks, 60}, textGreen));
    EXPECT_TRUE(inkIn(dc, Rect{100 + blanks, 10, 100 + blanks + dc.textExtent("0", 1).cx + 2, 34}, textGreen));
}

}  // namespace
}  // namespace mv
