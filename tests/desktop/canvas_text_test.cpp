// The canvas's text as the drawing code relies on it, drawn by the desktop's text renderer: cell
// heights, fonts, opaque text, the region reported as drawn, and the selected font kept through
// a resize.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "../raster/canvas_checks.h"
#include "desktop/qt_text_renderer.h"
#include "raster/canvas.h"

namespace mv {
namespace {

// Draws short texts on small canvases and judges them by their pixels, since the font's exact
// shapes are not fixed here. Positions are therefore tested as bounds, and exact equality is used
// only between two pictures drawn in the same run. Each test makes its own fonts, selects them
// into a canvas, sets colour and background mode as needed, draws, and then scans the pixels or
// compares snapshots.
constexpr platform::Rgb black{0, 0, 0};
constexpr platform::Rgb red = platform::rgb(255, 15, 15);
constexpr platform::Rgb green = platform::rgb(15, 255, 15);

// Anything that is not pure black counts, so the faint edge pixels of smoothed glyphs are
// included.
bool lit(const raster::Canvas& c, int x, int y) { return !(c.pixel(x, y) == black); }

using raster::snapshot;

// Owns the three fonts for the length of one test. The tests declare it before their canvases, so
// it is destroyed after them and no canvas outlives its selected font. It must not be copied, or
// the destructor would delete the same fonts twice.
struct Fonts {
    raster::Font large = raster::createFont("Times New Roman", 24, false);
    raster::Font small = raster::createFont("Times New Roman", 16, false);
    raster::Font symbol = raster::createFont("Symbol", 24, true);
    ~Fonts() {
        raster::deleteFont(large);
        raster::deleteFont(small);
        raster::deleteFont(symbol);
    }
};

TEST(CanvasText, FontCellHeightsAndInkStayInsideTheCell) {
    Fonts f;
    struct Case {
        raster::Font font;
        int cell;
    } cases[] = {{f.large, 24}, {f.small, 16}, {f.symbol, 24}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.cell);
        raster::Canvas dc(200, 100);
        dc.selectFont(k.font);
        dc.setTextColour(green);
        dc.setBackgroundMode(raster::BackgroundMode::transparent);
        EXPECT_EQ(dc.textExtent("Xg", 2).cy, k.cell);
        dc.textOut(10, 30, "Xg|", 3);
        // These start values make an empty picture fail: top would stay at 100, which is not below
        // 30 + cell / 2.
        int top = 100, bottom = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (lit(dc, x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // For the 16-pixel font the ink must stay in rows 30 to 45 and begin above row 38.
        EXPECT_GE(top, 30);
        EXPECT_LT(bottom, 30 + k.cell);
        // The text is placed by the top of its cell: ink reaches the upper half of the cell.
        EXPECT_LT(top, 30 + k.cell / 2);
    }
}

TEST(CanvasText, SymbolFontShowsYAsCapitalPsi) {
    Fonts f;
    raster::Canvas dc(80, 40);
    dc.selectFont(f.symbol);
    dc.setTextColour(green);
    dc.setBackgroundMode(raster::BackgroundMode::transparent);
    dc.textOut(10, 5, "Y", 1);

    // The same font drawn directly with the Greek letter gives the same pixels.
    QImage expected(80, 40, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter p(&expected);
        p.setFont(desktop::qtFont(f.symbol));
        p.setPen(QColor(15, 255, 15));
        // Qt places text by its baseline, while textOut takes the top of the cell, so the ascent
        // is added to the same y of 5. U+03A8 is the Greek capital psi.
        p.drawText(QPoint(10, 5 + desktop::fontAscent(f.symbol)), QString(QChar(0x03A8)));
    }
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb e = expected.pixel(x, y);
            ASSERT_TRUE(dc.pixel(x, y) == platform::rgb(qRed(e), qGreen(e), qBlue(e))) << x << "," << y;
            ink += !(dc.pixel(x, y) == black);
        }
    // Two blank pictures would match as well, so some ink is required.
    EXPECT_GT(ink, 20);

    // And it is not the Latin Y of the text font.
    raster::Canvas latin(80, 40);
    latin.selectFont(f.large);
    latin.setTextColour(green);
    latin.setBackgroundMode(raster::BackgroundMode::transparent);
    latin.textOut(10, 5, "Y", 1);
    EXPECT_NE(snapshot(latin), snapshot(dc));
}

TEST(CanvasText, TextExtentGrowsWithTheText) {
    Fonts f;
    raster::Canvas dc(10, 10);
    dc.selectFont(f.large);
    // Each text adds one character to the one before it. The step from "123" to "123 " requires a
    // trailing space to add width too.
    const char* texts[] = {"1", "12", "123", "123 ", "123 t"};
    int previous = 0;
    for (const char* t : texts) {
        const int w = dc.textExtent(t, static_cast<int>(std::strlen(t))).cx;
        EXPECT_GT(w, previous) << t;
        previous = w;
    }
    EXPECT_EQ(dc.textExtent("123", 0).cx, 0);
    // Trailing bytes beyond the length given do not count.
    EXPECT_EQ(dc.textExtent("12345", 2).cx, dc.textExtent("12", 2).cx);
}

TEST(CanvasText, OpaqueTextCoversItsCellTransparentTextDoesNot) {
    Fonts f;
    // One brush serves both passes of the loop, so it is deleted only after the second.
    raster::Brush b = raster::createBrush(green);
    for (raster::BackgroundMode mode : {raster::BackgroundMode::opaque, raster::BackgroundMode::transparent}) {
        raster::Canvas dc(200, 60);
        dc.fillRect(platform::Rect{0, 0, 200, 60}, b);
        dc.selectFont(f.large);
        dc.setTextColour(red);
        dc.setBackgroundColour(black);
        dc.setBackgroundMode(mode);
        // The leading spaces have no ink of their own, so opaque mode must paint their part of the
        // cell with the background colour for no green to remain.
        dc.textOut(20, 10, "  12", 4);
        const platform::Size s = dc.textExtent("  12", 4);
        int greenInCell = 0;
        for (int y = 10; y < 10 + s.cy; ++y)
            for (int x = 20; x < 20 + s.cx; ++x) greenInCell += dc.pixel(x, y) == green;
        if (mode == raster::BackgroundMode::opaque) {
            EXPECT_EQ(greenInCell, 0);
            // Outside the cell the picture is untouched.
            EXPECT_TRUE(dc.pixel(19, 15) == green);
            EXPECT_TRUE(dc.pixel(20 + s.cx + 3, 15) == green);
            EXPECT_TRUE(dc.pixel(25, 10 + s.cy) == green);
        } else {
            // With a transparent background only the glyphs hide green, so more than half of the
            // cell must still show it.
            EXPECT_GT(greenInCell, s.cx * s.cy / 2);
        }
    }
    raster::deleteBrush(b);
}

TEST(CanvasText, DirtyRectCoversTheTextDrawn) {
    Fonts f;
    // The operations capture the fonts by reference, so f has to live until the check below has
    // run them. The letters j and f often reach outside their advance width, which makes them a
    // hard case for the reported region.
    const std::function<void(raster::Canvas&)> operations[] = {
        [&](raster::Canvas& dc) {
            dc.selectFont(f.large);
            dc.setTextColour(green);
            dc.textOut(100, 20, "Wavy jf", 7);
        },
        [&](raster::Canvas& dc) {
            dc.selectFont(f.symbol);
            dc.setTextColour(green);
            dc.setBackgroundMode(raster::BackgroundMode::opaque);
            dc.textOut(5, 70, "Yj", 2);
        },
    };
    raster::expectDirtyRectCoversEveryChange(operations);
}

TEST(CanvasText, ResizeClearsToBlackAndKeepsTheSelectedObjects) {
    Fonts f;
    raster::Pen pen = raster::createPen(2, green);
    raster::Canvas dc(120, 60);
    dc.selectPen(pen);
    dc.selectFont(f.large);
    dc.setTextColour(red);
    dc.setBackgroundMode(raster::BackgroundMode::transparent);
    const platform::Point line[] = {{5, 50}, {100, 50}};
    // Selects nothing itself, so the second call depends entirely on the pen, font, colour and
    // mode kept by the canvas.
    auto draw = [&] {
        dc.textOut(10, 5, "Time", 4);
        dc.polyline(line, 2);
    };
    draw();
    const std::vector<platform::Rgb> first = snapshot(dc);

    dc.resize(130, 70);
    EXPECT_EQ(dc.clientRect(), (platform::Rect{0, 0, 130, 70}));
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 130; ++x) ASSERT_FALSE(lit(dc, x, y));
    // Returns to the first size so that the two snapshots have the same dimensions and can be
    // compared directly.
    dc.resize(120, 60);
    draw();
    EXPECT_EQ(snapshot(dc), first);
    raster::deletePen(pen);
}

}  // namespace
}  // namespace mv
