// The canvas as the drawing code relies on it, on its own pixels: whole pixels, inside borders,
// the region reported as drawn. (Its text, drawn by the desktop's text renderer:
// tests/desktop/canvas_text_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "canvas_checks.h"
#include "raster/canvas.h"
#include "raster/scaled_line_rasterizer.h"

namespace mv {
namespace {

// Draws lines, frames and filled rectangles on small canvases and reads the pixels back to pin
// down exactly which ones change. Most tests follow one path: create a pen or brush, draw in
// layout coordinates, compare pixels with a half-open rectangle or an expected width, then delete
// the object. A pen has to be selected into a canvas before polyline, while brushes are passed
// with the call. The scaled test reads device pixels through copyPixels instead, because there one
// layout pixel need not be one device pixel.
constexpr platform::Rgb black{0, 0, 0};
constexpr platform::Rgb red = platform::rgb(255, 15, 15);
constexpr platform::Rgb green = platform::rgb(15, 255, 15);

// Anything but exact black counts, so this only tells drawn from undrawn while the background is
// black and nothing is drawn in black.
bool lit(const raster::Canvas& c, int x, int y) { return !(c.pixel(x, y) == black); }

using raster::snapshot;

// Rows (or columns) that a straight line lights at one column (or row).
int litRunAcross(const raster::Canvas& c, bool horizontalLine, int at, int from, int to) {
    // Counts lit pixels in the half-open span from..to, whether or not they touch, so the span
    // must cross only the line being measured.
    int n = 0;
    for (int k = from; k < to; ++k) n += horizontalLine ? lit(c, at, k) : lit(c, k, at);
    return n;
}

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
        // Placed clear of both scans below: at column 60 it is near row 130, and it crosses row
        // 150 near column 115, past the last scanned column, 109.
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
    // With a visible pen selected, a blank canvas can only come from the point count.
    dc.selectPen(pen);
    const platform::Point one[] = {{10, 10}};
    dc.polyline(one, 1);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_FALSE(lit(dc, x, y));
    raster::deletePen(pen);
}

TEST(Canvas, FrameRectDrawsOnTheInsideEdges) {
    // The second box is 2 wide and the third a single pixel, so neither has an interior and every
    // pixel of theirs must be border.
    const platform::Rect cases[] = {{10, 20, 30, 40}, {5, 5, 7, 9}, {40, 40, 41, 41}};
    for (const platform::Rect& r : cases) {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        raster::Canvas dc(60, 60);
        raster::Brush b = raster::createBrush(green);
        dc.frameRect(r, b);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                // Right and bottom are exclusive: for 10..30 the border columns are 10 and 29.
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

TEST(Canvas, AtEveryEighthRectanglesTileTheDevicePixelsAndFramesKeepThePensWidth) {
    // Side by side, two rectangles cover every device pixel of their row once, their shared edge
    // where the layout coordinate falls; a frame's border is the one-pixel pen's width.
    for (int e = 1; e <= 24; ++e) {
        SCOPED_TRACE(testing::Message() << e << " eighths");
        raster::Canvas dc(120, 40);
        // The scale is given in eighths, so e = 8 is one device pixel per layout pixel and e = 24
        // is three.
        dc.resizeScaled(120, 40, e, 1.0);
        raster::Brush r = raster::createBrush(red), g = raster::createBrush(green);
        dc.fillRect(platform::Rect{0, 0, 37, 40}, r);
        dc.fillRect(platform::Rect{37, 0, 120, 40}, g);
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        dc.copyPixels(pixels, &w, &h);
        // Sizes round to the nearest device pixel, halves upwards: at e = 1 the width is 124 / 8 =
        // 15 and the height 44 / 8 = 5.
        ASSERT_EQ(w, (120 * e + 4) / 8);
        ASSERT_EQ(h, (40 * e + 4) / 8);
        // At e = 4 the edge falls on 18.5 and rounds to 19. Red must end at column 18 and green
        // start at 19.
        const int edge = dc.deviceRect(platform::Rect{37, 0, 120, 40}).left;
        EXPECT_EQ(edge, (37 * e + 4) / 8);
        // The mask drops the top byte and leaves red, green and blue. A gap would stay black, and
        // green reaching too far left would replace red, so either fails.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFFu, x < edge ? 0xFF0F0Fu : 0x0FFF0Fu)
                    << x << "," << y;

        raster::Canvas framed(120, 40);
        framed.resizeScaled(120, 40, e, 1.0);
        const platform::Rect box{10, 8, 90, 32};
        framed.frameRect(box, g);
        framed.copyPixels(pixels, &w, &h);
        const platform::Rect d = framed.deviceRect(box);
        // The middle row keeps away from the top and bottom borders, so the lit run from the left
        // edge measures the left border alone.
        const int y = (d.top + d.bottom) / 2;
        int run = 0;
        while (d.left + run < w && (pixels[static_cast<std::size_t>(y) * w + d.left + run] & 0xFFFFFFu) != 0) ++run;
        EXPECT_EQ(run, raster::scaledPenWidth(1, e));
        raster::deleteBrush(r);
        raster::deleteBrush(g);
    }
}

TEST(Canvas, DirtyRectCoversTheLinesAndRectanglesDrawn) {
    raster::Pen pen1 = raster::createPen(1, red);
    raster::Pen pen2 = raster::createPen(2, green);
    raster::Brush brush = raster::createBrush(green);
    // The top and bottom extremes, rows 12 and 90, are at the middle points, so a box built from
    // the end points alone would fail.
    const platform::Point zigzag[] = {{30, 40}, {35, 90}, {42, 12}, {70, 66}};
    const std::function<void(raster::Canvas&)> operations[] = {
        [&](raster::Canvas& dc) {
            // Selected inside the operation because each one gets a fresh canvas.
            dc.selectPen(pen1);
            dc.polyline(zigzag, 4);
        },
        [&](raster::Canvas& dc) {
            dc.selectPen(pen2);
            dc.polyline(zigzag, 4);
        },
        [&](raster::Canvas& dc) {
            dc.frameRect(platform::Rect{50, 60, 90, 99}, brush);
        },
        [&](raster::Canvas& dc) {
            dc.fillRect(platform::Rect{1, 2, 3, 4}, brush);
        },
    };
    raster::expectDirtyRectCoversEveryChange(operations);
    raster::deletePen(pen1);
    raster::deletePen(pen2);
    raster::deleteBrush(brush);
}

TEST(Canvas, SelectionsSurviveTheReleaseOfTheObjects) {
    // The Palette is released with the window; a canvas that still draws must not touch it.
    raster::Canvas dc(60, 30);
    raster::Pen pen = raster::createPen(1, red);
    dc.selectPen(pen);
    // Deleted while still selected: the later polyline must draw from what the canvas kept, and
    // the selection must also outlast the resize.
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
    // Together with the two checks above, this pins both corners: 10 and 19 are in, 9 and 20 are
    // out.
    EXPECT_FALSE(lit(dc, 9, 9));
    EXPECT_FALSE(lit(dc, 20, 20));
    {
        // The picture is read under the canvas's mutex. Its size is in device pixels, so 50 x 40
        // at ratio 2 gives 100 x 80.
        std::lock_guard<std::mutex> lock(dc.mutex());
        EXPECT_EQ(dc.pixels().width, 100);
        EXPECT_EQ(dc.pixels().height, 80);
    }
    raster::deleteBrush(b);
}

}  // namespace
}  // namespace mv
