// The bound-state picture on the canvas pixels, drawn from small fixture bases.
#include <gtest/gtest.h>

#include <cmath>

#include "bound/bound_curve_set.h"
#include "bound/bound_plot_layout.h"
#include "bound/bound_plot_rows.h"
#include "draw/palette.h"
#include "draw/text_output.h"
#include "states/eigen_basis.h"

namespace mv {
namespace {

constexpr platform::Rgb blackPixel = platform::rgb(0, 0, 0);
constexpr platform::Rgb lightGrey = platform::rgb(221, 221, 221);
constexpr platform::Rgb darkGrey = platform::rgb(85, 85, 85);
constexpr platform::Rgb greenPixel = platform::rgb(15, 255, 15);
constexpr platform::Rgb turquoise = platform::rgb(0, 224, 192);
constexpr platform::Rgb blue = platform::rgb(13, 10, 255);
constexpr platform::Rgb red = platform::rgb(255, 15, 15);

states::SpatialGrid fixtureGrid{2, 90, 0.3f};
float fixtureSpringConstant = 7.5e-3f;

void noSetUp() {}

bound::BoundVariant boxLike() {
    return bound::BoundVariant{noSetUp, &fixtureGrid, true,    0.3f,  90,      5,   780.0f,
                               2,       650,          nullptr, true,  2400.0f, 300, bound::StateCurvePens::turquoise,
                               false,   1600.0f,      160.0f,  80000, false};
}

class BoundPlotLayout : public ::testing::Test {
protected:
    void SetUp() override {
        draw::createPalette();
        states::EigenBasis = states::EigenBasisRecord{};
        bound::setCurveSetColumns(curves, 2);
    }
    // Draws both halves as the thread does.
    int drawPicture(const bound::BoundVariant& variant) {
        const int timeLabelX = bound::drawBoundPictureBeforeSetUp(canvas, variant, curves);
        bound::drawBoundPictureAfterSetUp(canvas, variant, curves);
        return timeLabelX;
    }
    bool rowHas(int y, int x0, int x1, platform::Rgb colour) const {
        for (int x = x0; x <= x1; ++x) {
            if (canvas.pixel(x, y) != colour) return false;
        }
        return true;
    }
    bool anyIn(platform::Rect r, platform::Rgb colour) const {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (canvas.pixel(x, y) == colour) return true;
            }
        }
        return false;
    }
    raster::Canvas canvas{1000, 760};
    bound::BoundCurveSet curves;
};

TEST_F(BoundPlotLayout, FrameZeroLineAndHeaderLieAtTheirPixels) {
    canvas.fillRect(platform::Rect{0, 0, 1000, 760},
                    draw::Palette.brushLightGrey);  // the scene start clears everything
    const int timeLabelX = bound::drawBoundPictureBeforeSetUp(canvas, boxLike(), curves);

    // The frame's one-pixel border on columns 48 and 654 and rows 10 and 659.
    EXPECT_TRUE(rowHas(10, 48, 654, lightGrey));
    EXPECT_TRUE(rowHas(659, 48, 654, lightGrey));
    for (int y : {11, 300, 658}) {
        EXPECT_EQ(canvas.pixel(48, y), lightGrey) << y;
        EXPECT_EQ(canvas.pixel(654, y), lightGrey) << y;
        EXPECT_EQ(canvas.pixel(47, y), blackPixel) << y;
        EXPECT_EQ(canvas.pixel(49, y), blackPixel) << y;
        EXPECT_EQ(canvas.pixel(653, y), blackPixel) << y;
        EXPECT_EQ(canvas.pixel(655, y), blackPixel) << y;
    }
    EXPECT_EQ(canvas.pixel(300, 9), blackPixel);
    EXPECT_EQ(canvas.pixel(300, 11), blackPixel);
    EXPECT_EQ(canvas.pixel(300, 660), blackPixel);
    EXPECT_EQ(canvas.pixel(900, 300), blackPixel);

    // The density's zero line one row below its baseline.
    EXPECT_TRUE(rowHas(131, 51, 650, lightGrey));
    EXPECT_TRUE(rowHas(130, 51, 650, blackPixel));
    EXPECT_TRUE(rowHas(132, 51, 650, blackPixel));
    EXPECT_EQ(curves.baselineY[bound::realPartCurveIndex], 180);
    EXPECT_EQ(curves.baselineY[bound::densityCurveIndex], 130);

    // "Time =" and "fs" in green; the value's place between them is still empty.
    const int w = draw::captionWidth(canvas, "Time =");
    EXPECT_EQ(timeLabelX, w + 691);
    EXPECT_TRUE(anyIn(platform::Rect{690, 35, 690 + w, 59}, greenPixel));
    EXPECT_TRUE(anyIn(platform::Rect{w + 756, 35, w + 756 + draw::captionWidth(canvas, "fs"), 59}, greenPixel));
    EXPECT_FALSE(anyIn(platform::Rect{w + 691, 30, w + 756, 64}, greenPixel));
    // The axis caption in light grey below the labels.
    EXPECT_TRUE(
        anyIn(platform::Rect{270, 700, 270 + draw::captionWidth(canvas, "X - coordinate (pm)"), 724}, lightGrey));
    EXPECT_FALSE(anyIn(platform::Rect{270, 700, 500, 724}, greenPixel));
}

TEST_F(BoundPlotLayout, TimeValueIsARightAlignedFieldOfSixThatCoversTheOldValue) {
    const int timeLabelX = bound::drawBoundPictureBeforeSetUp(canvas, boxLike(), curves);
    bound::drawBoundTimeValue(canvas, timeLabelX, 999);
    bound::drawBoundTimeValue(canvas, timeLabelX, 1234);

    // The same six characters, two blanks and 1234, drawn opaquely on a fresh canvas.
    raster::Canvas expected(1000, 760);
    expected.selectFont(draw::Palette.fontLarge);
    expected.setTextColour(draw::textGreen);
    expected.setBackgroundColour(draw::black);
    expected.setBackgroundMode(raster::BackgroundMode::opaque);
    expected.textOut(timeLabelX, 35, "  1234", 6);
    const int width = expected.textExtent("  1234", 6).cx;
    const int blanks = expected.textExtent("  ", 2).cx;
    int mismatches = 0, digitPixels = 0;
    for (int y = 35; y < 59; ++y) {
        for (int x = timeLabelX; x < timeLabelX + width; ++x) {
            mismatches += canvas.pixel(x, y) != expected.pixel(x, y);
            digitPixels += x >= timeLabelX + blanks && canvas.pixel(x, y) != blackPixel;
        }
        // The two leading blanks painted black over the 9s that were there.
        for (int x = timeLabelX; x < timeLabelX + blanks; ++x) EXPECT_EQ(canvas.pixel(x, y), blackPixel);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(digitPixels, 40);
}

TEST_F(BoundPlotLayout, PotentialIsMeasuredFromTheBottomRowAndCutAtTheTop) {
    for (int i = 0; i < states::gridPointCount; ++i) {
        // 0 eV in the middle, 0.5 eV walls (row 269 at 780 pixels per eV), 2 eV at the far left
        // (above the frame).
        states::EigenBasis.potential[i] = i < 20 ? 2.0f : (i >= 101 && i <= 199 ? 0.0f : 0.5f);
    }
    bound::BoundVariant variant = boxLike();
    variant.shownStateCount = 0;
    drawPicture(variant);
    EXPECT_EQ(canvas.pixel(52 + 2 * 60, 269), greenPixel);
    EXPECT_EQ(canvas.pixel(52 + 2 * 250, 269), greenPixel);
    EXPECT_EQ(canvas.pixel(52 + 2 * 60, 266), blackPixel);
    EXPECT_EQ(canvas.pixel(52 + 2 * 60, 272), blackPixel);
    EXPECT_EQ(canvas.pixel(52 + 2 * 150, 659), greenPixel);
    EXPECT_EQ(canvas.pixel(52 + 2 * 10, 10), greenPixel);
    EXPECT_EQ(canvas.pixel(52 + 2 * 10, 5), blackPixel);
    // Through points 0..299 only: the last interval, to x = 652, is not drawn.
    EXPECT_EQ(canvas.pixel(649, 269), greenPixel);
    EXPECT_EQ(canvas.pixel(652, 269), blackPixel);
}

TEST_F(BoundPlotLayout, LevelAboveTheFrameIsDrawnAtItsTrueRowWhileItsStateCurveIsClampedToTheTop) {
    // 780 * 0.8365 = 652.47: the level row is 659 - 652 = 7, above the frame's top row.
    states::EigenBasis.energy[0] = 0.8365f;
    // 780 * 0.1291 = 100.698: truncated, not rounded, to 100 pixels, so row 559.
    states::EigenBasis.energy[1] = 0.1291f;
    for (int i = 0; i < states::gridPointCount; ++i) {
        states::EigenBasis.potential[i] = 0.0f;
        states::EigenBasis.eigenfunction[0][i] = 0.05f;
        states::EigenBasis.eigenfunction[1][i] = 0.05f;  // phi^2 * 2400 = 6 rows above the level
    }
    drawPicture(boxLike());
    EXPECT_EQ(curves.baselineY[0], 7);
    EXPECT_EQ(curves.baselineY[1], 559);
    EXPECT_TRUE(rowHas(7, 60, 640, darkGrey));
    EXPECT_TRUE(rowHas(10, 53, 649, turquoise));  // drawn over the frame's top row
    EXPECT_TRUE(rowHas(1, 60, 640, blackPixel));
    EXPECT_TRUE(rowHas(559, 60, 640, darkGrey));
    EXPECT_TRUE(rowHas(558, 60, 640, blackPixel));
    EXPECT_TRUE(rowHas(553, 60, 640, turquoise));
    EXPECT_EQ(canvas.pixel(652, 553), blackPixel);  // 300 points: the curve ends at x = 650
    EXPECT_EQ(canvas.pixel(660, 559), blackPixel);  // the level line ends at 650
}

TEST_F(BoundPlotLayout, SymmetricBoxesDrawAllLevelsFirstThenTheStatesInParityPens) {
    // State n's level at row 600 - 40 n, its curve phi = 0.1 at 300 pixels per unit, 30 rows
    // above: state 0's curve lies on state 1's level row 570 and must cover it.
    for (int n = 0; n < 3; ++n) {
        states::EigenBasis.energy[n] = static_cast<float>((59 + 40 * n + 0.5) / 780.0);
        for (int i = 0; i < states::gridPointCount; ++i)
            states::EigenBasis.eigenfunction[n][i] = i < 150 ? 0.1f : -0.1f;
    }
    bound::BoundVariant variant = boxLike();
    variant.shownStateCount = 3;
    variant.stateCurveSquared = false;
    variant.stateCurveScale = 300.0f;
    variant.stateCurvePens = bound::StateCurvePens::parity;
    variant.levelsFirst = true;
    drawPicture(variant);
    ASSERT_EQ(curves.baselineY[0], 600);
    ASSERT_EQ(curves.baselineY[1], 560);
    ASSERT_EQ(curves.baselineY[2], 520);
    EXPECT_TRUE(rowHas(570, 60, 340, blue));  // state 0, even; phi itself, so below on the right
    EXPECT_TRUE(rowHas(630, 360, 640, blue));
    EXPECT_TRUE(rowHas(530, 60, 340, red));   // state 1, odd
    EXPECT_TRUE(rowHas(490, 60, 340, blue));  // state 2
    EXPECT_TRUE(rowHas(600, 360, 640, darkGrey));

    // State by state instead: level 1 comes after curve 0 and lies over it.
    variant.levelsFirst = false;
    for (int n = 0; n < 3; ++n) states::EigenBasis.energy[n] = static_cast<float>((59 + 30 * n + 0.5) / 780.0);
    drawPicture(variant);
    ASSERT_EQ(curves.baselineY[1], 570);
    EXPECT_TRUE(rowHas(570, 60, 340, darkGrey));
}

TEST_F(BoundPlotLayout, HarmonicLevelsSpanTheTurningPointsAndStatesAWindowAroundTheCentre) {
    states::SpatialGrid grid{2, 300, 0.101f};
    bound::BoundVariant variant{noSetUp, &grid,
                                false,   0.101f,
                                300,     1,
                                200.0f,  2,
                                0,       &fixtureSpringConstant,
                                false,   50.0f,
                                0,       bound::StateCurvePens::turquoise,
                                false,   800.0f,
                                100.0f,  20000,
                                true};
    // sqrt(2 * 0.099 / 0.0075) = 5.138 pm = 50.9 pixels: h = 51, line 280..422, window of
    // (51 + 64) div 2 = 57 points either side of point 150, points 93..206 (x = 238..464).
    states::EigenBasis.energy[0] = 0.099f;
    // sqrt(2 * 3.267 / 0.0075) / 0.101 = 292.2: h = 292, window m = 178, from point 0, 301 points.
    states::EigenBasis.energy[1] = 3.267f;
    for (int i = 0; i < states::gridPointCount; ++i) {
        states::EigenBasis.eigenfunction[0][i] = 0.2f;  // 10 rows above the level
        states::EigenBasis.eigenfunction[1][i] = 0.2f;
    }
    drawPicture(variant);
    const int y0 = curves.baselineY[0];
    ASSERT_EQ(y0, 659 - 19);
    EXPECT_TRUE(rowHas(y0, 281, 421, darkGrey));
    EXPECT_EQ(canvas.pixel(278, y0), blackPixel);
    EXPECT_EQ(canvas.pixel(424, y0), blackPixel);
    EXPECT_TRUE(rowHas(y0 - 10, 239, 462, turquoise));
    EXPECT_EQ(canvas.pixel(234, y0 - 10), blackPixel);
    EXPECT_EQ(canvas.pixel(468, y0 - 10), blackPixel);

    const int y1 = curves.baselineY[1];
    ASSERT_EQ(y1, 659 - 653);  // 200 * 3.267 = 653.4, above the frame
    EXPECT_EQ(canvas.pixel(331 - 292 + 1, y1), darkGrey);
    EXPECT_EQ(canvas.pixel(371 + 292 - 1, y1), darkGrey);
    EXPECT_TRUE(rowHas(10, 53, 651, turquoise));  // the whole grid, clamped to the top row
}

}  // namespace
}  // namespace mv
