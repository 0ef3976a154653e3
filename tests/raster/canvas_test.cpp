// The canvas as the drawing code relies on it: whole pixels, inside borders, cell heights,
// fonts, opaque text and the region reported as drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cstring>
#include <functional>
#include <vector>

#include "raster/canvas.h"
#include "desktop/qt_text_renderer.h"

namespace mv {
namespace {

constexpr platform::Rgb black{0, 0, 0};
constexpr platform::Rgb red = platform::rgb(255, 15, 15);
constexpr platform::Rgb green = platform::rgb(15, 255, 15);

bool lit(const raster::Canvas& c, int x, int y) { return !(c.pixel(x, y) == black); }

std::vector<platform::Rgb> snapshot(const raster::Canvas& c) {
    const platform::Rect r = c.clientRect();
    std::vector<platform::Rgb> v;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) v.push_back(c.pixel(x, y));
    return v;
}

// Rows (or columns) that a straight line lights at one column (or row).
int litRunAcross(const raster::Canvas& c, bool horizontalLine, int at, int from, int to) {
    int n = 0;
    for (int k = from; k < to; ++k) n += horizontalLine ? lit(c, at, k) : lit(c, k, at);
    return n;
}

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

TEST(Canvas, PensLandOnWholePixelsWithTheirWidth) {
    struct Case {
        int width;
        platform::Rgb colour;
    } cases[] = {{1, red}, {2, green}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        raster::Canvas dc(200, 200);
        raster::Pen pen = raster::createPen(k.width, k.colour);
        dc.selectPen(pen);
        const platform::Point horizontal[] = {{20, 50}, {180, 50}};
        const platform::Point vertical[] = {{100, 80}, {100, 190}};
        const platform::Point slanted[] = {{10, 100}, {60, 130}, {90, 110}, {140, 190}};
        dc.polyline(horizontal, 2);
        dc.polyline(vertical, 2);
        dc.polyline(slanted, 4);
        // No blending: every pixel is the pen's colour or untouched black.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const platform::Rgb p = dc.pixel(x, y);
                ASSERT_TRUE(p == black || p == k.colour) << x << "," << y;
            }
        EXPECT_EQ(litRunAcross(dc, true, 60, 40, 60), k.width);
        EXPECT_EQ(litRunAcross(dc, false, 150, 90, 110), k.width);
        // The one-pixel line lies on its own row.
        if (k.width == 1) {
            EXPECT_TRUE(lit(dc, 60, 50));
        }
        raster::deletePen(pen);
    }
}

TEST(Canvas, PolylineOfFewerThanTwoPointsDrawsNothing) {
    raster::Canvas dc(50, 50);
    raster::Pen pen = raster::createPen(2, green);
    dc.selectPen(pen);
    const platform::Point one[] = {{10, 10}};
    dc.polyline(one, 1);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_FALSE(lit(dc, x, y));
    raster::deletePen(pen);
}

TEST(Canvas, FrameRectDrawsOnTheInsideEdges) {
    const platform::Rect cases[] = {{10, 20, 30, 40}, {5, 5, 7, 9}, {40, 40, 41, 41}};
    for (const platform::Rect& r : cases) {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        raster::Canvas dc(60, 60);
        raster::Brush b = raster::createBrush(green);
        dc.frameRect(r, b);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                const bool edge = inside && (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
                ASSERT_EQ(dc.pixel(x, y) == green, edge) << x << "," << y;
            }
        raster::deleteBrush(b);
    }
}

TEST(Canvas, FillRectCoversExactlyItsRectangle) {
    raster::Canvas dc(40, 40);
    raster::Brush b = raster::createBrush(green);
    const platform::Rect r{3, 4, 17, 29};
    dc.fillRect(r, b);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(dc.pixel(x, y) == green, x >= r.left && x < r.right && y >= r.top && y < r.bottom);
    raster::deleteBrush(b);
}

TEST(Canvas, FontCellHeightsAndInkStayInsideTheCell) {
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
        int top = 100, bottom = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (lit(dc, x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GE(top, 30);
        EXPECT_LT(bottom, 30 + k.cell);
        // The text is placed by the top of its cell: ink reaches the upper half of the cell.
        EXPECT_LT(top, 30 + k.cell / 2);
    }
}

TEST(Canvas, SymbolFontShowsYAsCapitalPsi) {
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
        QPainter p(&expected);
        p.setFont(desktop::qtFont(f.symbol));
        p.setPen(QColor(15, 255, 15));
        p.drawText(QPoint(10, 5 + desktop::fontAscent(f.symbol)), QString(QChar(0x03A8)));
    }
    int ink = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb e = expected.pixel(x, y);
            ASSERT_TRUE(dc.pixel(x, y) == platform::rgb(qRed(e), qGreen(e), qBlue(e))) << x << "," << y;
            ink += !(dc.pixel(x, y) == black);
        }
    EXPECT_GT(ink, 20);

    // And it is not the Latin Y of the text font.
    raster::Canvas latin(80, 40);
    latin.selectFont(f.large);
    latin.setTextColour(green);
    latin.setBackgroundMode(raster::BackgroundMode::transparent);
    latin.textOut(10, 5, "Y", 1);
    EXPECT_NE(snapshot(latin), snapshot(dc));
}

TEST(Canvas, TextExtentGrowsWithTheText) {
    Fonts f;
    raster::Canvas dc(10, 10);
    dc.selectFont(f.large);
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

TEST(Canvas, OpaqueTextCoversItsCellTransparentTextDoesNot) {
    Fonts f;
    raster::Brush b = raster::createBrush(green);
    for (raster::BackgroundMode mode : {raster::BackgroundMode::opaque, raster::BackgroundMode::transparent}) {
        raster::Canvas dc(200, 60);
        dc.fillRect(platform::Rect{0, 0, 200, 60}, b);
        dc.selectFont(f.large);
        dc.setTextColour(red);
        dc.setBackgroundColour(black);
        dc.setBackgroundMode(mode);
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
            EXPECT_GT(greenInCell, s.cx * s.cy / 2);
        }
    }
    raster::deleteBrush(b);
}

TEST(Canvas, DirtyRectCoversWhatWasDrawn) {
    Fonts f;
    raster::Pen pen1 = raster::createPen(1, red);
    raster::Pen pen2 = raster::createPen(2, green);
    raster::Brush brush = raster::createBrush(green);
    const platform::Point zigzag[] = {{30, 40}, {35, 90}, {42, 12}, {70, 66}};
    const std::function<void(raster::Canvas&)> operations[] = {
        [&](raster::Canvas& dc) { dc.selectPen(pen1); dc.polyline(zigzag, 4); },
        [&](raster::Canvas& dc) { dc.selectPen(pen2); dc.polyline(zigzag, 4); },
        [&](raster::Canvas& dc) { dc.frameRect(platform::Rect{50, 60, 90, 99}, brush); },
        [&](raster::Canvas& dc) { dc.fillRect(platform::Rect{1, 2, 3, 4}, brush); },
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
    int index = 0;
    for (const auto& draw : operations) {
        SCOPED_TRACE(index++);
        raster::Canvas dc(200, 120);
        (void)dc.takeDirtyRect();
        EXPECT_EQ(dc.takeDirtyRect(), (platform::Rect{0, 0, 0, 0}));
        const std::vector<platform::Rgb> before = snapshot(dc);
        draw(dc);
        const platform::Rect d = dc.takeDirtyRect();
        const std::vector<platform::Rgb> after = snapshot(dc);
        int changed = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x) {
                if (before[y * 200 + x] == after[y * 200 + x]) continue;
                ++changed;
                ASSERT_TRUE(x >= d.left && x < d.right && y >= d.top && y < d.bottom) << x << "," << y;
            }
        EXPECT_GT(changed, 0);
    }
    raster::deletePen(pen1);
    raster::deletePen(pen2);
    raster::deleteBrush(brush);
}

TEST(Canvas, ResizeClearsToBlackAndKeepsTheSelectedObjects) {
    Fonts f;
    raster::Pen pen = raster::createPen(2, green);
    raster::Canvas dc(120, 60);
    dc.selectPen(pen);
    dc.selectFont(f.large);
    dc.setTextColour(red);
    dc.setBackgroundMode(raster::BackgroundMode::transparent);
    const platform::Point line[] = {{5, 50}, {100, 50}};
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
    dc.resize(120, 60);
    draw();
    EXPECT_EQ(snapshot(dc), first);
    raster::deletePen(pen);
}

TEST(Canvas, SelectionsSurviveTheReleaseOfTheObjects) {
    // The Palette is released with the window; a canvas that still draws must not touch it.
    raster::Canvas dc(60, 30);
    raster::Pen pen = raster::createPen(1, red);
    dc.selectPen(pen);
    raster::deletePen(pen);
    dc.resize(60, 30);
    const platform::Point line[] = {{0, 10}, {50, 10}};
    dc.polyline(line, 2);
    EXPECT_TRUE(dc.pixel(20, 10) == red);
}

TEST(Canvas, HighDensityPictureUsesLogicalCoordinates) {
    raster::Canvas dc(50, 40, 2.0);
    EXPECT_EQ(dc.clientRect(), (platform::Rect{0, 0, 50, 40}));
    EXPECT_DOUBLE_EQ(dc.devicePixelRatio(), 2.0);
    raster::Brush b = raster::createBrush(green);
    dc.fillRect(platform::Rect{10, 10, 20, 20}, b);
    EXPECT_TRUE(dc.pixel(10, 10) == green);
    EXPECT_TRUE(dc.pixel(19, 19) == green);
    EXPECT_FALSE(lit(dc, 9, 9));
    EXPECT_FALSE(lit(dc, 20, 20));
    {
        std::lock_guard<std::mutex> lock(dc.mutex());
        EXPECT_EQ(desktop::canvasImage(dc).width(), 100);
        EXPECT_EQ(desktop::canvasImage(dc).height(), 80);
    }
    raster::deleteBrush(b);
}

}  // namespace
}  // namespace mv
