// Captions and numbers on the canvas: scene start, trimmed captions, opaque numbers.
#include <gtest/gtest.h>

#include <vector>

#include "draw/palette.h"
#include "draw/text_output.h"

namespace mv {
namespace {

// Draws captions and numbers on canvases and judges the result by its pixels. Two canvases are
// compared whole through snapshot, which flattens the client rectangle row by row, while inkIn
// searches one rectangle for an exact colour. The fixture creates the palette before each test and
// releases it afterwards. Each test calls beginScene before drawing text, and prepareOpaqueNumbers
// before drawing numbers.
std::vector<platform::Rgb> snapshot(const raster::Canvas& c) {
    const platform::Rect r = c.clientRect();
    std::vector<platform::Rgb> v;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) v.push_back(c.pixel(x, y));
    return v;
}

// Right and bottom are exclusive, so an empty rectangle gives false.
bool inkIn(const raster::Canvas& c, const platform::Rect& r, platform::Rgb colour) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (c.pixel(x, y) == colour) return true;
    return false;
}

class TextOutput : public testing::Test {
protected:
    void SetUp() override { draw::createPalette(); }
    void TearDown() override { draw::releasePalette(); }
};

TEST_F(TextOutput, SceneStartClearsAndDrawsGreenTransparentTextInTheLargeFont) {
    raster::Canvas dc(300, 100);
    // Starting from grey makes the all-black check below prove that beginScene cleared the canvas.
    dc.fillRect(dc.clientRect(), draw::Palette.brushLightGrey);
    // Left over from an earlier scene: a small font, opaque, another colour.
    dc.selectFont(draw::Palette.fontSmall);
    dc.setBackgroundMode(raster::BackgroundMode::opaque);
    dc.setBackgroundColour(platform::rgb(200, 0, 0));
    dc.setTextColour(platform::rgb(0, 0, 255));

    draw::beginScene(dc);
    for (const platform::Rgb& p : snapshot(dc)) ASSERT_TRUE(p == draw::black);
    // A height of 24 shows that the small font selected above was replaced.
    EXPECT_EQ(dc.textExtent("x", 1).cy, 24);

    // Grey again, because on black a black text background would look the same as a transparent
    // one.
    dc.fillRect(platform::Rect{0, 0, 300, 100}, draw::Palette.brushLightGrey);
    draw::drawCaption(dc, 10, 10, "Energy");
    // Transparent: the grey around the glyphs stays; the glyphs are green.
    EXPECT_TRUE(inkIn(dc, platform::Rect{10, 10, 80, 34}, draw::textGreen));
    int grey = 0;
    // Each comparison adds 0 or 1; an opaque text box in another colour would leave no grey in
    // this row.
    for (int x = 10; x < 10 + draw::captionWidth(dc, "Energy"); ++x) grey += dc.pixel(x, 11) == draw::textLightGrey;
    EXPECT_GT(grey, 0);
}

TEST_F(TextOutput, CaptionsAreDrawnAndMeasuredWithoutTrailingBlanks) {
    raster::Canvas padded(400, 50), plain(400, 50);
    for (raster::Canvas* dc : {&padded, &plain}) draw::beginScene(*dc);
    draw::drawCaption(padded, 5, 5, "Time in fs      ");
    draw::drawCaption(plain, 5, 5, "Time in fs");
    EXPECT_EQ(snapshot(padded), snapshot(plain));
    EXPECT_EQ(draw::captionWidth(padded, "Time in fs      "), draw::captionWidth(plain, "Time in fs"));
    // Rules out a width that ignores the text, which would pass the equality above.
    EXPECT_GT(draw::captionWidth(plain, "Time in fs"), draw::captionWidth(plain, "Time"));
}

TEST_F(TextOutput, OpaqueNumbersCoverTheNumberBefore) {
    // The time is redrawn in its 6-character field every frame as it grows; nothing of the
    // earlier numbers may remain.
    raster::Canvas dc(300, 60);
    draw::beginScene(dc);
    draw::drawCaption(dc, 10, 30, "t =");
    draw::prepareOpaqueNumbers(dc);
    // The values grow from one digit to five, and the last equals the only number on the expected
    // canvas, so any leftover pixel breaks the comparison.
    for (int t : {0, 7, 9, 10, 99, 100, 12345, 18888}) draw::drawCanvasInteger(dc, 100, 10, t, 6);

    raster::Canvas expected(300, 60);
    draw::beginScene(expected);
    draw::drawCaption(expected, 10, 30, "t =");
    draw::prepareOpaqueNumbers(expected);
    draw::drawCanvasInteger(expected, 100, 10, 18888, 6);
    EXPECT_EQ(snapshot(dc), snapshot(expected));
}

TEST_F(TextOutput, TimeZeroStandsAtTheRightOfItsField) {
    raster::Canvas dc(300, 60);
    draw::beginScene(dc);
    draw::prepareOpaqueNumbers(dc);
    draw::drawCanvasInteger(dc, 100, 10, 0, 6);
    // One digit in a field of 6 leaves 6 - 1 = 5 blanks before it.
    const int blanks = dc.textExtent("     ", 5).cx;
    EXPECT_FALSE(inkIn(dc, platform::Rect{0, 0, 100 + blanks, 60}, draw::textGreen));
    EXPECT_TRUE(
        inkIn(dc, platform::Rect{100 + blanks, 10, 100 + blanks + dc.textExtent("0", 1).cx + 2, 34}, draw::textGreen));
}

}  // namespace
}  // namespace mv
