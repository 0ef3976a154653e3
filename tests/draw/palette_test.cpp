// The Palette's objects draw in their colours and widths; fonts have their cell heights.
#include <gtest/gtest.h>

#include "draw/palette.h"

namespace mv {
namespace {

class PaletteTest : public testing::Test {
protected:
    void SetUp() override { createPalette(); }
    void TearDown() override { releasePalette(); }
};

TEST_F(PaletteTest, PensDrawInTheirColourAndWidth) {
    struct Case {
        const char* name;
        Pen pen;
        Rgb colour;
        int width;
    } cases[] = {
        {"penOrange2", Palette.penOrange2, rgb(255, 160, 80), 2},
        {"penRed1", Palette.penRed1, rgb(255, 15, 15), 1},
        {"penGreen2", Palette.penGreen2, rgb(15, 255, 15), 2},
        {"penBlue1", Palette.penBlue1, rgb(13, 10, 255), 1},
        {"penViolet2", Palette.penViolet2, rgb(170, 15, 255), 2},
        {"penLightGrey1", Palette.penLightGrey1, rgb(221, 221, 221), 1},
        {"penDarkGrey1", Palette.penDarkGrey1, rgb(85, 85, 85), 1},
        {"penTurquoise1", Palette.penTurquoise1, rgb(0, 224, 192), 1},
        {"penBlackB", Palette.penBlackB, rgb(0, 0, 0), 2},
    };
    Brush white = createBrush(rgb(255, 255, 255));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas dc(100, 40);
        dc.fillRect(dc.clientRect(), white);  // so that the black pen shows
        dc.selectPen(k.pen);
        const Point line[] = {{10, 20}, {90, 20}};
        dc.polyline(line, 2);
        int rows = 0;
        for (int y = 0; y < 40; ++y) {
            if (dc.pixel(50, y) == k.colour) ++rows;
            else EXPECT_TRUE(dc.pixel(50, y) == rgb(255, 255, 255)) << y;
        }
        EXPECT_EQ(rows, k.width);
        EXPECT_EQ(penWidth(k.pen), k.width);
        EXPECT_TRUE(penColour(k.pen) == k.colour);
    }
    deleteBrush(white);
}

TEST_F(PaletteTest, BrushesFillInTheirColour) {
    struct Case {
        Brush brush;
        Rgb colour;
    } cases[] = {{Palette.brushGreen, rgb(15, 255, 15)},
                 {Palette.brushLightGrey, rgb(221, 221, 221)},
                 {Palette.brushBlack, rgb(0, 0, 0)}};
    for (const Case& k : cases) {
        Canvas dc(10, 10);
        Brush white = createBrush(rgb(255, 255, 255));
        dc.fillRect(dc.clientRect(), white);
        dc.fillRect(Rect{2, 2, 8, 8}, k.brush);
        EXPECT_TRUE(dc.pixel(5, 5) == k.colour);
        EXPECT_TRUE(dc.pixel(1, 1) == rgb(255, 255, 255));
        deleteBrush(white);
    }
}

TEST_F(PaletteTest, FontsHaveTheirCellHeights) {
    Canvas dc(10, 10);
    const struct {
        Font font;
        int cell;
    } cases[] = {{Palette.fontLarge, 24}, {Palette.fontSmall, 16}, {Palette.fontSymbol, 24}};
    for (const auto& k : cases) {
        dc.selectFont(k.font);
        EXPECT_EQ(dc.textExtent("Ag", 2).cy, k.cell);
    }
}

TEST_F(PaletteTest, ReleaseEmptiesTheRecordAndCreateIsIdempotent) {
    const Pen first = Palette.penRed1;
    createPalette();  // a second create keeps the objects there are
    EXPECT_EQ(Palette.penRed1, first);
    releasePalette();
    EXPECT_FALSE(paletteExists());
    EXPECT_EQ(Palette.fontLarge, nullptr);
    EXPECT_EQ(Palette.brushBlack, nullptr);
    createPalette();
    EXPECT_TRUE(paletteExists());
}

}  // namespace
}  // namespace mv
