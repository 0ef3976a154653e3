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

// A restorer that hangs a long tick from row *context wherever the erase stroke reached it, as a
// scene's axis ticks hang from its frame: it draws well beyond the stroke's own rows.
void hangTicks(raster::Canvas& dc, const platform::Point* erased, int count, int, void* context) {
    const int tickRow = *static_cast<const int*>(context);
    int bottom = erased[0].y;
    for (int i = 1; i < count; ++i) bottom = std::max(bottom, erased[i].y);
    if (bottom + 1 < tickRow) return;
    const platform::Point tick[2] = {{erased[0].x, tickRow}, {erased[0].x, tickRow + 120}};
    dc.selectPen(draw::Palette.penGreen2);
    dc.polyline(tick, 2);
}

// A restorer that stays within the erase stroke's rows: a grey line across the segment's columns
// at the row of its first point.
void relineFirstRow(raster::Canvas& dc, const platform::Point* erased, int count, int, void*) {
    const platform::Point line[2] = {{erased[0].x, erased[0].y}, {erased[count - 1].x, erased[0].y}};
    dc.selectPen(draw::Palette.penLightGrey1);
    dc.polyline(line, 2);
}

TEST_F(SegmentedRedraw, BackwardsFramesGiveTheVeryPicturesAndRegionsOfForwardOnes) {
    // Three curves in bands of rows (centre, reach) redrawn frame after frame on two canvases:
    // in order on one, every other frame backwards on the other. Backwards may only be taken
    // where no pixel can be drawn for two curves; either way pixels, dirty rectangles (in their
    // order) and the pen left selected must be those of the forward frames.
    struct Case {
        const char* name;
        int centre[3], reach[3];
        draw::SegmentRestorer restorer;
        int restoreBelow;  // also the row hangTicks hangs its ticks from
        bool backwardsTaken;
    };
    const Case cases[] = {
        {"bands apart", {40, 150, 260}, {30, 30, 30}, nullptr, 1 << 30, true},
        {"bands apart, restorer within them", {40, 150, 260}, {30, 30, 30}, relineFirstRow, 1 << 30, true},
        {"bands apart, ticks hanging from the last", {40, 150, 260}, {30, 30, 30}, hangTicks, 280, true},
        {"bands crossing", {120, 150, 180}, {40, 40, 40}, nullptr, 1 << 30, false},
        {"wide strokes meeting in one row", {40, 80, 260}, {18, 20, 30}, nullptr, 1 << 30, false},
        {"ticks reaching into the next band", {40, 150, 260}, {30, 30, 30}, hangTicks, 60, false},
    };
    const raster::Pen pens[3] = {draw::Palette.penGreen2, draw::Palette.penRed1, draw::Palette.penBlue1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int tickRow = c.restoreBelow;
        static draw::Curve forward[3], alternating[3];
        draw::Curve* forwardOrder[3] = {&forward[0], &forward[1], &forward[2]};
        draw::Curve* alternatingOrder[3] = {&alternating[0], &alternating[1], &alternating[2]};
        for (int k = 0; k < 3; ++k) {
            draw::setCurveColumns(forward[k], 10 + k, 2);
            draw::setCurveColumns(alternating[k], 10 + k, 2);
        }
        raster::Canvas one(width, height), other(width, height);
        (void)one.takeDirtyRegion();
        (void)other.takeDirtyRegion();
        std::mt19937 random(99);
        int backwardsFrames = 0;
        for (int frame = 0; frame < 12; ++frame) {
            for (int k = 0; k < 3; ++k) {
                // Steep jumps over the whole band, so the curves fill it as the five waves do.
                std::uniform_int_distribution<int> row(c.centre[k] - c.reach[k], c.centre[k] + c.reach[k]);
                for (int i = 0; i < states::gridPointCount; ++i) forward[k].current[i].y = row(random);
                alternating[k] = forward[k];
            }
            EXPECT_FALSE(draw::redrawCurves(one, forwardOrder, pens, 3, frame > 0, c.restorer, &tickRow,
                                            draw::CurveOrder{.backwards = false, .restoreBelow = c.restoreBelow}));
            backwardsFrames +=
                draw::redrawCurves(other, alternatingOrder, pens, 3, frame > 0, c.restorer, &tickRow,
                                   draw::CurveOrder{.backwards = frame % 2 != 0, .restoreBelow = c.restoreBelow});
            // The pen left selected draws the same dot on both.
            const platform::Point dot[2] = {{600, 10 + frame}, {604, 10 + frame}};
            one.polyline(dot, 2);
            other.polyline(dot, 2);

            std::vector<std::uint32_t> a, b;
            int w = 0, h = 0;
            one.copyPixels(a, &w, &h);
            other.copyPixels(b, &w, &h);
            ASSERT_TRUE(a == b) << "frame " << frame;
            const raster::DirtyRegion ra = one.takeDirtyRegion(), rb = other.takeDirtyRegion();
            ASSERT_EQ(ra.size(), rb.size()) << "frame " << frame;
            for (int r = 0; r < ra.size(); ++r) {
                EXPECT_EQ(ra[r].left, rb[r].left);
                EXPECT_EQ(ra[r].top, rb[r].top);
                EXPECT_EQ(ra[r].right, rb[r].right);
                EXPECT_EQ(ra[r].bottom, rb[r].bottom);
            }
        }
        EXPECT_EQ(backwardsFrames, c.backwardsTaken ? 6 : 0);
    }
}

TEST_F(SegmentedRedraw, HeldRectanglesReachTheRegionOnlyAsReleased) {
    raster::Canvas dc(200, 100);
    (void)dc.takeDirtyRegion();
    dc.holdDirty();
    dc.fillRect(platform::Rect{0, 0, 10, 10}, draw::Palette.brushGreen);
    dc.fillRect(platform::Rect{150, 50, 160, 60}, draw::Palette.brushGreen);
    dc.fillRect(platform::Rect{0, 90, 5, 95}, draw::Palette.brushGreen);
    ASSERT_EQ(dc.heldDirtyCount(), 3);
    EXPECT_TRUE(dc.takeDirtyRegion().empty());
    dc.releaseHeldDirty(1, 2);
    dc.releaseHeldDirty(0, 1);
    dc.endHeldDirty();                                                      // the third is dropped
    dc.fillRect(platform::Rect{100, 0, 101, 1}, draw::Palette.brushGreen);  // no longer held
    const raster::DirtyRegion region = dc.takeDirtyRegion();
    ASSERT_EQ(region.size(), 3);
    EXPECT_EQ(region[0].left, 150);
    EXPECT_EQ(region[1].left, 0);
    EXPECT_EQ(region[1].bottom, 10);
    EXPECT_EQ(region[2].left, 100);
}

}  // namespace
}  // namespace mv
