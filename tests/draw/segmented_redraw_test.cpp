// Moving curves erased and redrawn segment by segment leave nothing of earlier frames behind.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "draw/palette.h"
#include "draw/segmented_redraw.h"

namespace mv {
namespace {

constexpr int width = 640;
constexpr int height = 360;

class SegmentedRedraw : public testing::Test {
protected:
    void SetUp() override { draw::createPalette(); }
    void TearDown() override { draw::releasePalette(); }
};

// Random curves with steep jumps, so erasing has to follow every slant of the old curve.
void randomCurve(draw::Curve& c, std::mt19937& random) {
    std::uniform_int_distribution<int> jump(-40, 40), level(20, height - 20);
    int y = level(random);
    for (int i = 0; i < states::gridPointCount; ++i) {
        y = std::clamp(y + jump(random), 2, height - 3);
        c.current[i].y = y;
    }
}

TEST_F(SegmentedRedraw, NoPixelOfAnEarlierCurveSurvivesOutsideTheCurrentCurves) {
    static draw::Curve curves[3];
    draw::Curve* order[3] = {&curves[0], &curves[1], &curves[2]};
    // One-pixel and two-pixel pens, as the pictures use them.
    const raster::Pen pens[3] = {draw::Palette.penRed1, draw::Palette.penBlue1, draw::Palette.penGreen2};
    draw::setCurveColumns(curves[0], 10, 2);
    draw::setCurveColumns(curves[1], 12, 2);
    draw::setCurveColumns(curves[2], 15, 2);
    std::mt19937 random(20240601);
    raster::Canvas dc(width, height);
    for (int frame = 0; frame < 60; ++frame) {
        for (draw::Curve& c : curves) randomCurve(c, random);
        draw::redrawCurves(dc, order, pens, 3, frame > 0);

        // What only the current curves give on a fresh canvas.
        static draw::Curve fresh[3];
        for (int k = 0; k < 3; ++k) fresh[k] = curves[k];
        draw::Curve* freshOrder[3] = {&fresh[0], &fresh[1], &fresh[2]};
        raster::Canvas reference(width, height);
        draw::redrawCurves(reference, freshOrder, pens, 3, false);

        int lit = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const platform::Rgb p = dc.pixel(x, y);
                if (p == draw::black) continue;
                ++lit;
                ASSERT_TRUE(p == reference.pixel(x, y))
                    << "frame " << frame << " at " << x << "," << y << " main " << int(p.r) << "," << int(p.g) << ","
                    << int(p.b) << " ref " << int(reference.pixel(x, y).r) << "," << int(reference.pixel(x, y).g) << ","
                    << int(reference.pixel(x, y).b);
            }
        ASSERT_GT(lit, 3 * 300) << "frame " << frame;
    }
}

TEST_F(SegmentedRedraw, SegmentsOfEightIntervalsShareTheirEndPoints) {
    // Every segment is erased and drawn with its own polyline; the restorer runs between the
    // erase and the draw of each segment, once per segment start 0, 8, ..., 296.
    static draw::Curve curve;
    draw::setCurveColumns(curve, 0, 2);
    for (int i = 0; i < states::gridPointCount; ++i) curve.current[i].y = 50;
    draw::Curve* order[1] = {&curve};
    const raster::Pen pens[1] = {draw::Palette.penGreen2};
    struct Log {
        std::vector<int> starts;
        raster::Canvas* dc;
        bool drawnBefore = false;
        bool erasedAsPrevious = true;
    } log;
    raster::Canvas dc(700, 100);
    log.dc = &dc;
    auto restorer = [](raster::Canvas& c, const platform::Point* erased, int count, int start, void* context) {
        auto* l = static_cast<Log*>(context);
        l->starts.push_back(start);
        // The stroke just erased: the segment's previous points, sharing its ends with its neighbours.
        l->erasedAsPrevious = l->erasedAsPrevious && erased == curve.previous + start &&
                              count == std::min(8, states::gridPointCount - 1 - start) + 1;
        // Between the erase and the draw the segment's new points are not drawn yet.
        l->drawnBefore = l->drawnBefore || !(c.pixel(2 * start + 4, 50) == draw::black);
    };
    draw::redrawCurves(dc, order, pens, 1, false, restorer, &log);
    EXPECT_TRUE(log.starts.empty());  // nothing to erase on the first frame

    for (int i = 0; i < states::gridPointCount; ++i) curve.current[i].y = 80;
    draw::redrawCurves(dc, order, pens, 1, true, restorer, &log);
    ASSERT_EQ(log.starts.size(), 38u);
    for (int k = 0; k < 38; ++k) EXPECT_EQ(log.starts[k], 8 * k);
    EXPECT_FALSE(log.drawnBefore);
    EXPECT_TRUE(log.erasedAsPrevious);
    // The whole curve moved, including the last, shorter segment (points 296 to 300).
    for (int x = 0; x <= 600; ++x) {
        ASSERT_TRUE(dc.pixel(x, 50) == draw::black) << x;
        ASSERT_TRUE(dc.pixel(x, 80) == platform::rgb(15, 255, 15)) << x;
    }
    for (int i = 0; i < states::gridPointCount; ++i) EXPECT_EQ(curve.previous[i].y, 80);
}

TEST_F(SegmentedRedraw, FixedLinesRedrawnByTheRestorerStay) {
    // A zero line crossed by the moving curve comes back where the restorer redraws it.
    static draw::Curve curve;
    draw::setCurveColumns(curve, 0, 2);
    draw::Curve* order[1] = {&curve};
    const raster::Pen pens[1] = {draw::Palette.penRed1};
    raster::Canvas dc(620, 200);
    auto zeroLine = [](raster::Canvas& c, const platform::Point*, int, int start, void*) {
        const platform::Point line[2] = {{2 * start, 100}, {2 * std::min(start + 8, 300), 100}};
        c.selectPen(draw::Palette.penLightGrey1);
        c.polyline(line, 2);
    };
    std::mt19937 random(7);
    std::uniform_int_distribution<int> y(60, 140);
    for (int frame = 0; frame < 20; ++frame) {
        for (int i = 0; i < states::gridPointCount; ++i) curve.current[i].y = y(random);
        if (frame == 0) zeroLine(dc, nullptr, 0, 0, nullptr);
        draw::redrawCurves(dc, order, pens, 1, frame > 0, zeroLine, nullptr);
    }
    int grey = 0;
    for (int x = 0; x <= 600; ++x) grey += dc.pixel(x, 100) == platform::rgb(221, 221, 221);
    // Only where the last curve itself crosses the line may it be covered.
    EXPECT_GT(grey, 300);
}

}  // namespace
}  // namespace mv
