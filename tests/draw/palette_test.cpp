// The Palette's objects draw in their colours and widths; fonts have their cell heights.
#include <gtest/gtest.h>

#include "draw/palette.h"

namespace mv {
namespace {

// Draws with the pens, brushes and fonts of the shared draw::Palette and reads pixels or text
// sizes back. The fixture creates the palette before each test and releases it afterwards, so the
// handles copied into the case tables belong to that test's palette. The last test releases and
// recreates the palette itself, leaving one for the fixture to release.
class PaletteTest : public testing::Test {
protected:
    void SetUp() override { draw::createPalette(); }
    void TearDown() override { draw::releasePalette(); }
};

TEST_F(PaletteTest, PensDrawInTheirColourAndWidth) {
    struct Case {
        const char* name;
        raster::Pen pen;
        platform::Rgb colour;
        int width;
    } cases[] = {
        {"penOrange2", draw::Palette.penOrange2, platform::rgb(255, 160, 80), 2},
        {"penRed1", draw::Palette.penRed1, platform::rgb(255, 15, 15), 1},
        {"penGreen2", draw::Palette.penGreen2, platform::rgb(15, 255, 15), 2},
        {"penBlue1", draw::Palette.penBlue1, platform::rgb(13, 10, 255), 1},
        {"penViolet2", draw::Palette.penViolet2, platform::rgb(170, 15, 255), 2},
        {"penLightGrey1", draw::Palette.penLightGrey1, platform::rgb(221, 221, 221), 1},
        {"penDarkGrey1", draw::Palette.penDarkGrey1, platform::rgb(85, 85, 85), 1},
        {"penTurquoise1", draw::Palette.penTurquoise1, platform::rgb(0, 224, 192), 1},
        {"penBlackB", draw::Palette.penBlackB, platform::rgb(0, 0, 0), 2},
    };
    raster::Brush white = raster::createBrush(platform::rgb(255, 255, 255));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new canvas for each case, so that rows drawn by an earlier pen are not counted.
        raster::Canvas dc(100, 40);
        dc.fillRect(dc.clientRect(), white);  // so that the black pen shows
        dc.selectPen(k.pen);
        const platform::Point line[] = {{10, 20}, {90, 20}};
        dc.polyline(line, 2);
        int rows = 0;
        for (int y = 0; y < 40; ++y) {
            // Column 50 lies midway between the ends at 10 and 90, so the shape of the line's ends
            // plays no part. Each pixel must be exactly the pen's colour or exactly white; a
            // blended edge would fail.
            if (dc.pixel(50, y) == k.colour)
                ++rows;
            else
                EXPECT_TRUE(dc.pixel(50, y) == platform::rgb(255, 255, 255)) << y;
        }
        // A pen of width 2 must colour exactly two rows of the column, wherever they lie around y
        // = 20.
        EXPECT_EQ(rows, k.width);
        EXPECT_EQ(raster::penWidth(k.pen), k.width);
        EXPECT_TRUE(raster::penColour(k.pen) == k.colour);
    }
    raster::deleteBrush(white);
}

TEST_F(PaletteTest, BrushesFillInTheirColour) {
    struct Case {
        raster::Brush brush;
        platform::Rgb colour;
    } cases[] = {{draw::Palette.brushGreen, platform::rgb(15, 255, 15)},
                 {draw::Palette.brushLightGrey, platform::rgb(221, 221, 221)},
                 {draw::Palette.brushBlack, platform::rgb(0, 0, 0)}};
    for (const Case& k : cases) {
        raster::Canvas dc(10, 10);
        raster::Brush white = raster::createBrush(platform::rgb(255, 255, 255));
        dc.fillRect(dc.clientRect(), white);
        dc.fillRect(platform::Rect{2, 2, 8, 8}, k.brush);
        // (5, 5) is well inside the filled rectangle; (1, 1) lies just outside its corner at (2,
        // 2) and must keep the white ground.
        EXPECT_TRUE(dc.pixel(5, 5) == k.colour);
        EXPECT_TRUE(dc.pixel(1, 1) == platform::rgb(255, 255, 255));
        raster::deleteBrush(white);
    }
}

TEST_F(PaletteTest, FontsHaveTheirCellHeights) {
    raster::Canvas dc(10, 10);
    const struct {
        raster::Font font;
        int cell;
    } cases[] = {{draw::Palette.fontLarge, 24}, {draw::Palette.fontSmall, 16}, {draw::Palette.fontSymbol, 24}};
    for (const auto& k : cases) {
        dc.selectFont(k.font);
        // The extent is measured with the selected font, so selectFont has to come first.
        EXPECT_EQ(dc.textExtent("Ag", 2).cy, k.cell);
    }
}

TEST_F(PaletteTest, ReleaseEmptiesTheRecordAndCreateIsIdempotent) {
    // Copied by value, to compare with the record after the second create.
    const raster::Pen first = draw::Palette.penRed1;
    draw::createPalette();  // a second create keeps the objects there are
    EXPECT_EQ(draw::Palette.penRed1, first);
    // One release undoes both creates: they are not counted.
    draw::releasePalette();
    EXPECT_FALSE(draw::paletteExists());
    EXPECT_EQ(draw::Palette.fontLarge, nullptr);
    EXPECT_EQ(draw::Palette.brushBlack, nullptr);
    // Creating must work again after a release, and it gives TearDown a palette to release.
    draw::createPalette();
    EXPECT_TRUE(draw::paletteExists());
}

}  // namespace
}  // namespace mv
