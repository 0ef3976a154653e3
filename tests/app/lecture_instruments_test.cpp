// The lecture instruments of a running panel: N normalises the amplitudes through the real bars,
// X shows the expectation values beside the picture and <x> with its spread under the density.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "app/lecture_keys.h"
#include "app/scene_command.h"
#include "bound/alpha_presets.h"
#include "bound/bound_curve_set.h"
#include "bound/bound_expectations.h"
#include "bound/bound_imaginary_row.h"
#include "bound/bound_normalise.h"
#include "bound/bound_numbers.h"
#include "bound/bound_panel.h"
#include "bound/bound_plot_rows.h"
#include "bound/bound_run_parameters.h"
#include "bound/bound_variants.h"
#include "draw/lecture_marks.h"
#include "free/five_wave_parameters.h"
#include "free/free_expectation_labels.h"
#include "free/free_imaginary_rows.h"
#include "free/free_wave_constants.h"
#include "free/scaled_scenes.h"
#include "free/two_wave_parameters.h"
#include "platform/picture_click.h"
#include "run/dialog_model.h"
#include "run/lecture_controls.h"
#include "run/run_flags.h"
#include "states/eigen_basis.h"
#include "states/harmonic_states.h"
#include "states/potential_shapes.h"

namespace mv {
namespace {

using states::stateCount;

const run::Demonstration& demo(const char* name) {
    const run::Demonstration* d = app::findDemonstrationByName(name);
    EXPECT_NE(d, nullptr) << name;
    return *d;
}

platform::KeyPress key(int code) {
    platform::KeyPress k;
    k.key = code;
    return k;
}

float stored(int n) { return bound::loadParameter(bound::BoundRunParameters.amplitude[n]); }

class Normalise : public ::testing::Test {
protected:
    void TearDown() override { app::setRunningDemonstration(nullptr); }
};

// The panel opens as the menu opens it, its bars are dragged to the case's positions, then N.
TEST_F(Normalise, NDragsEveryBarSoThatTheStoredSumIsNearestToOne) {
    struct Case {
        const char* demo;
        std::vector<std::pair<int, int>> drags;  // state, bar position before N
    };
    const Case cases[] = {
        {"harmonic", {}},               // the start values: sum 0.83
        {"box", {{0, 201}, {1, 201}}},  // the guide's recipe: sum 2.00
        {"box", {{0, 1}, {3, 37}}},     // one state left, at 0.18
        {"thin-wall-box", {{2, 150}, {7, 12}, {16, 201}}},
        {"morse2", {{0, 2}}},  // a single step of 0.005 among the preset's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demo);
        const run::Demonstration& d = demo(c.demo);
        run::DialogModel panel(d.panel);
        panel.init();
        for (const auto& [n, position] : c.drags) {
            panel.scroll(bound::amplitudeBarIds[n], false, platform::scrollThumbTrack, position);
            panel.scroll(bound::amplitudeBarIds[n], false, platform::scrollThumbPosition, position);
        }
        float before[stateCount];
        double sumBefore = 0.0;
        for (int n = 0; n < stateCount; ++n) {
            before[n] = stored(n);
            sumBefore += static_cast<double>(before[n]) * before[n];
        }
        app::setRunningDemonstration(&d);
        ASSERT_TRUE(app::lectureKey(&panel, key('N')));

        double sum = 0.0;
        int position[stateCount];
        for (int n = 0; n < stateCount; ++n) {
            const float a = stored(n);
            sum += static_cast<double>(a) * a;
            // The bar shows what it stores: its thumb and its label.
            position[n] = panel.scrollPos(bound::amplitudeBarIds[n]);
            EXPECT_EQ(a, bound::amplitudeFromPosition(position[n])) << n;
            char label[16];
            std::snprintf(label, sizeof label, "%.2f", static_cast<double>(a));
            EXPECT_EQ(panel.text(bound::amplitudeLabelIds[n]), label) << n;
            // Every amplitude scaled alike, to within two of the bars' steps; zeros stay zero.
            EXPECT_NEAR(a, before[n] / std::sqrt(sumBefore), 0.0101) << n;
            if (before[n] == 0.0f) {
                EXPECT_EQ(a, 0.0f) << n;
            }
        }
        EXPECT_NEAR(sum, 1.0, 0.0051);
        char text[48];
        float now[stateCount];
        for (int n = 0; n < stateCount; ++n) now[n] = stored(n);
        bound::formatAmplitudeSum(text, now);
        EXPECT_STREQ(text, "Sum of a\xB2 = 1.00");
        // No single step of one bar brings the stored sum nearer to 1.
        for (int n = 0; n < stateCount; ++n) {
            if (now[n] == 0.0f) continue;
            for (const int step : {-1, 1}) {
                int moved[stateCount];
                for (int m = 0; m < stateCount; ++m) moved[m] = position[m];
                moved[n] += step;
                if (moved[n] < bound::amplitudeBarMin || moved[n] > bound::amplitudeBarMax) continue;
                EXPECT_GE(std::fabs(bound::storedAmplitudeSquareSum(moved) - 1.0), std::fabs(sum - 1.0) - 1e-12) << n;
            }
        }
        // Pressed again, N finds nothing to move.
        ASSERT_TRUE(app::lectureKey(&panel, key('N')));
        for (int n = 0; n < stateCount; ++n) EXPECT_EQ(stored(n), now[n]) << n;
    }
}

TEST_F(Normalise, LeavesAllZeroAmplitudesAndFreeParticlesAlone) {
    const run::Demonstration& box = demo("box");
    run::DialogModel panel(box.panel);
    panel.init();
    // The preset's tail stands at position 1 already: each thumb is moved off and back, as a user must.
    for (int n = 0; n < stateCount; ++n) {
        for (const int position : {2, 1}) {
            panel.scroll(bound::amplitudeBarIds[n], false, platform::scrollThumbTrack, position);
            panel.scroll(bound::amplitudeBarIds[n], false, platform::scrollThumbPosition, position);
        }
    }
    app::setRunningDemonstration(&box);
    EXPECT_FALSE(app::normaliseAmplitudes(box, panel));
    for (int n = 0; n < stateCount; ++n) EXPECT_EQ(stored(n), 0.0f);

    const run::Demonstration& five = demo("five-waves");
    run::DialogModel freePanel(five.panel);
    freePanel.init();
    const float amplitude3 = free::FiveWaveParameters.amplitude[2].load();
    app::setRunningDemonstration(&five);
    EXPECT_TRUE(app::lectureKey(&freePanel, key('N')));  // the key is the panel's, and does nothing here
    EXPECT_EQ(free::FiveWaveParameters.amplitude[2].load(), amplitude3);
}

TEST(ExpectationsKey, XTogglesTheViewAndRedrawsAndOnlyWhileADemonstrationRuns) {
    const std::int32_t before = run::LectureControls.showExpectations.load();
    EXPECT_FALSE(app::lectureKey(key('X')));
    app::setRunningDemonstration(&demo("box"));
    const bool shown = run::expectationsShown();
    EXPECT_TRUE(app::lectureKey(key('X')));
    EXPECT_NE(run::expectationsShown(), shown);
    EXPECT_TRUE(run::isSet(run::LectureControls.redrawRequested));
    platform::KeyPress shifted = key('X');
    shifted.shift = true;
    EXPECT_FALSE(app::lectureKey(shifted));
    app::setRunningDemonstration(nullptr);
    run::resetLectureControlsForRun();
    run::LectureControls.showExpectations.store(before);
}

TEST(ExpectationsKey, LinesGiveMeanAndSpreadTheirProductAndTheEnergy) {
    bound::BoundExpectations e;
    e.defined = true;
    e.meanX = -0.0004;  // shown as 0, without a sign
    e.deltaX = 3.6312;
    e.meanP = 0.41949;
    e.deltaP = 0.13772;
    e.uncertaintyProduct = 1.00021;
    e.meanEnergy = 0.099;
    char lines[bound::expectationLineCount][48];
    bound::formatBoundExpectations(e, lines);
    EXPECT_STREQ(lines[0], "<x> = 0.00 \xB1 3.63 pm");
    EXPECT_STREQ(lines[1], "<p> = 0.419 \xB1 0.138 hbar/pm");
    EXPECT_STREQ(lines[2], "dx \xB7 dp = 1.000 hbar/2");
    EXPECT_STREQ(lines[3], "<E> = 0.0990 eV");
    bound::formatBoundExpectations(bound::BoundExpectations{}, lines);
    EXPECT_STREQ(lines[0], "<x>, <p>: all amplitudes 0");
    EXPECT_STREQ(lines[1], "");
}

// Columns of the mark's colour in one row.
std::vector<int> markColumns(const raster::Canvas& canvas, int y) {
    std::vector<int> columns;
    for (int x = 0; x < 1000; ++x)
        if (canvas.pixel(x, y) == draw::spreadMarkColour) columns.push_back(x);
    return columns;
}

struct HarmonicScene {
    std::vector<std::pair<std::string, std::string>> settings{{"alpha", "2"}, {"timeStep", "0.5"}};
};

TEST(ExpectationsView, TheMarkSpansMeanMinusToMeanPlusTheSpreadAndLeavesNoTrail) {
    const run::Demonstration& harmonic = demo("harmonic");
    const int y = bound::densityZeroLineY;
    for (const int frames : {1, 41}) {
        SCOPED_TRACE(frames);
        raster::Canvas plain(1000, 760), shown(1000, 760);
        app::HeadlessRun run;
        run.settings = HarmonicScene{}.settings;
        run.stopAfterFrame = frames - 1;
        ASSERT_TRUE(app::runHeadless(harmonic, plain, run).ok);
        run.showExpectations = true;
        ASSERT_TRUE(app::runHeadless(harmonic, shown, run).ok);

        // The frame's time: the float clock's sum of the time steps, 0.5 fs a frame.
        float t = 0.0f;
        for (int k = 1; k < frames; ++k) t += 0.5f;
        float amplitude[stateCount];
        for (int n = 0; n < stateCount; ++n) amplitude[n] = stored(n);
        double rate[stateCount];
        bound::boundPhaseRates(states::EigenBasis, rate);
        const bound::BoundExpectations e =
            bound::boundExpectations(amplitude, states::EigenBasis, rate, static_cast<double>(t), states::harmonicGrid);
        ASSERT_TRUE(e.defined);
        // Column of x: 52 + 300 + x / 0.101 pm per pixel.
        const auto column = [](double x) {
            return static_cast<int>(std::lround(352.0 + x / static_cast<double>(0.101f)));
        };
        const std::vector<int> bar = markColumns(shown, y + 4);
        ASSERT_FALSE(bar.empty());
        EXPECT_EQ(bar.front(), column(e.meanX - e.deltaX));
        EXPECT_EQ(bar.back(), column(e.meanX + e.deltaX));
        EXPECT_EQ(static_cast<int>(bar.size()), bar.back() - bar.front() + 1) << "one unbroken bar";
        // The centre mark: two columns at <x>, above and below the bar.
        const std::vector<int> centre = markColumns(shown, y + 1);
        ASSERT_EQ(centre.size(), 2u);
        EXPECT_EQ(centre[0], column(e.meanX));
        // Nothing of the mark anywhere else, so no earlier mark stayed behind.
        for (int row = 0; row < 760; ++row) {
            if (row >= y + 1 && row <= y + 9) continue;
            EXPECT_TRUE(markColumns(shown, row).empty()) << row;
        }
        // Away from the mark's rows and the numbers' column the picture is the one without X.
        int different = 0;
        for (int row = 0; row < 760; ++row) {
            for (int x = 0; x < 1000; ++x) {
                const bool markRows = row > y && row <= y + 9 && x >= bar.front() - 1 && x <= bar.back() + 2;
                const bool numbers =
                    x >= bound::expectationLabelX && row >= bound::expectationFirstY &&
                    row < bound::expectationFirstY + bound::expectationLineCount * bound::expectationLineStep;
                if (markRows || numbers) continue;
                different += plain.pixel(x, row) != shown.pixel(x, row);
            }
        }
        EXPECT_EQ(different, 0);
    }
}

TEST(ExpectationsView, FreeParticlesShowMomentumEnergyAndVelocitiesBesideTheirPictures) {
    char lines[free::freeExpectationLineCount][48];
    free::TwoWaveParametersRecord two;
    const double carrier = free::twoWaveCarrierVelocity(two);
    free::formatFreeExpectations(free::twoWaveExpectations(two), &carrier, lines);
    EXPECT_STREQ(lines[0], "<p> = 5.998 \xB1 0.875 hbar/nm");
    EXPECT_STREQ(lines[1], "<E> = 1.400 eV");
    EXPECT_STREQ(lines[2], "group velocity = 0.694 nm/fs");
    EXPECT_STREQ(lines[3], "carrier velocity = 0.355 nm/fs");
    free::formatFreeExpectations(free::FreeExpectations{}, nullptr, lines);
    EXPECT_STREQ(lines[0], "<p>: all amplitudes 0");
    EXPECT_STREQ(lines[3], "");

    // The lines are all that X adds to a picture.
    struct Case {
        const char* demo;
        int x, y;  // the first line's corner
    };
    for (const Case c :
         {Case{"two-waves", 670, 480}, Case{"five-waves", free::freeExpectationX, free::freeExpectationY},
          Case{"sixteen-waves", free::freeExpectationX, free::freeExpectationY}}) {
        SCOPED_TRACE(c.demo);
        raster::Canvas plain(1000, 760), shown(1000, 760);
        app::HeadlessRun run;
        run.stopAfterFrame = 30;
        ASSERT_TRUE(app::runHeadless(demo(c.demo), plain, run).ok);
        run.showExpectations = true;
        ASSERT_TRUE(app::runHeadless(demo(c.demo), shown, run).ok);
        int inside = 0, outside = 0;
        for (int row = 0; row < 760; ++row) {
            for (int x = 0; x < 1000; ++x) {
                if (plain.pixel(x, row) == shown.pixel(x, row)) continue;
                const bool lines = x >= c.x && row >= c.y &&
                                   row < c.y + free::freeExpectationLineCount * free::freeExpectationLineStep;
                ++(lines ? inside : outside);
            }
        }
        EXPECT_GT(inside, 100);
        EXPECT_EQ(outside, 0);
    }
}

// The free particles' curve against the same sum formed here in double precision from the
// amplitudes (rows may differ by one where the single-precision sum lies at a whole pixel).
TEST(ImaginaryPart, FreeParticlesDrawIt) {
    struct Case {
        const char* demo;
        int baseline;
        int frames;
    };
    for (const Case c : {Case{"two-waves", 280, 41}, Case{"sixteen-waves", 400, 41}}) {
        SCOPED_TRACE(c.demo);
        raster::Canvas plain(1000, 760), shown(1000, 760);
        app::HeadlessRun run;
        run.stopAfterFrame = c.frames - 1;
        ASSERT_TRUE(app::runHeadless(demo(c.demo), plain, run).ok);
        run.showImaginary = true;
        ASSERT_TRUE(app::runHeadless(demo(c.demo), shown, run).ok);
        int coloured = 0, outside = 0;
        for (int y = 0; y < 760; ++y) {
            for (int x = 0; x < 1000; ++x) {
                const bool curve = shown.pixel(x, y) == draw::imaginaryPartColour;
                coloured += curve;
                // Nothing of it away from the real part's band (70 pixels about its baseline).
                if (curve && std::abs(y - c.baseline) > 70) ++outside;
            }
        }
        EXPECT_GT(coloured, 300);
        EXPECT_EQ(outside, 0);
    }
    // Two waves at t: Im = 20 (sin(k1 x - w1 t) + sin(k2 x - w2 t)), 0.707 pixels a unit.
    free::TwoWaveParametersRecord two;
    std::int32_t row[states::gridPointCount];
    const float t = 2.0f;
    free::computeTwoWaveImaginaryRow(two, t, 280, row);
    int near = 0;
    for (int i = 0; i < states::gridPointCount; ++i) {
        const double x = 67.0 * i;
        double im = 0.0;
        for (const double e : {1.0, 1.8})
            im += 20.0 * std::sin(free::waveNumberFactor * std::sqrt(e) * x - free::angularFrequencyFactor * e * t);
        near += std::abs(row[i] - (280 - static_cast<int>(free::sumScale * im))) <= 1;
    }
    EXPECT_EQ(near, states::gridPointCount);
}

TEST(ImaginaryPart, ITogglesTheCurveAndRedraws) {
    const std::int32_t before = run::LectureControls.showImaginary.load();
    app::setRunningDemonstration(&demo("harmonic"));
    const bool shown = run::imaginaryShown();
    EXPECT_TRUE(app::lectureKey(key('I')));
    EXPECT_NE(run::imaginaryShown(), shown);
    EXPECT_TRUE(run::isSet(run::LectureControls.redrawRequested));
    app::setRunningDemonstration(nullptr);
    run::resetLectureControlsForRun();
    run::LectureControls.showImaginary.store(before);
}

// The curve in its own colour lies where Im psi puts it, computed here in double precision from
// the states and the frame's time, and no stroke of an earlier frame stays behind.
TEST(ImaginaryPart, TheCurveFollowsImPsiOfTheFrameShownAndLeavesNoTrail) {
    struct Case {
        const char* demo;
        std::vector<std::pair<std::string, std::string>> settings;
        const bound::BoundVariant* variant;
        int frames;
    };
    const Case cases[] = {
        {"harmonic", {{"alpha", "2"}, {"timeStep", "0.25"}}, &bound::harmonicVariant, 61},
        {"box", {{"alpha", "0"}, {"amplitude[1]", "1"}, {"timeStep", "0.4"}}, &bound::boxVariant, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demo);
        raster::Canvas canvas(1000, 760);
        app::HeadlessRun run;
        run.settings = c.settings;
        run.stopAfterFrame = c.frames - 1;
        run.showImaginary = true;
        ASSERT_TRUE(app::runHeadless(demo(c.demo), canvas, run).ok);
        // The frame's time, as the clock sums the steps (float in the harmonic Demonstration).
        const float step = bound::loadParameter(bound::BoundRunParameters.timeStep);
        double t = 0.0;
        float tf = 0.0f;
        for (int k = 1; k < c.frames; ++k) {
            t += static_cast<double>(step);
            tf += step;
        }
        if (c.variant->singlePrecisionTime) t = tf;
        double rate[stateCount];
        bound::boundPhaseRates(states::EigenBasis, rate);
        int expected[states::gridPointCount];
        for (int i = 0; i < states::gridPointCount; ++i) {
            double im = 0.0;
            for (int n = 0; n < stateCount; ++n)
                im -= static_cast<double>(stored(n)) * states::EigenBasis.eigenfunction[n][i] * std::sin(rate[n] * t);
            expected[i] = bound::realPartBaselineY - static_cast<int>(std::lround(c.variant->realPartScale * im));
        }
        int found = 0, moving = 0;
        for (int i = 0; i < states::gridPointCount; ++i) {
            const int x = bound::curveLeftX + 2 * i;
            // The stroke between points i-1, i and i+1 spans these rows (two pixels wide).
            int top = expected[i], bottom = expected[i];
            for (const int j : {i - 1, i + 1}) {
                if (j < 0 || j >= states::gridPointCount) continue;
                top = std::min(top, (expected[i] + expected[j]) / 2);
                bottom = std::max(bottom, (expected[i] + expected[j] + 1) / 2);
            }
            if (expected[i] != bound::realPartBaselineY) ++moving;
            bool here = false;
            for (int y = 0; y < 760; ++y) {
                if (canvas.pixel(x, y) != draw::imaginaryPartColour) continue;
                if (y >= top - 2 && y <= bottom + 2) {
                    here = true;
                } else {
                    ADD_FAILURE() << "a pixel of the curve off its place at x " << x << ", y " << y << " (rows " << top
                                  << " to " << bottom << ")";
                }
            }
            found += here;
        }
        EXPECT_GT(moving, 30) << "the imaginary part is not flat at this time";
        // Where the density or the real part is drawn over it, a column may show none of it.
        EXPECT_GE(found, 270);
    }
}

TEST(EnergyAxis, NiceStepsBesideTheLevelsWithLabelsThatNeverOverlap) {
    struct Case {
        const bound::BoundVariant* variant;
        double step;  // eV
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {&bound::harmonicVariant, 0.2, "0.0", "0.2"},       {&bound::morseVariant, 0.5, "0.0", "0.5"},
        {&bound::morse2Variant, 0.05, "0.00", "0.05"},      {&bound::boxVariant, 0.05, "0.00", "0.05"},
        {&bound::thinWallBoxVariant, 0.02, "0.00", "0.02"},
    };
    for (const Case& c : cases) {
        bound::EnergyAxis axis;
        bound::placeEnergyAxis(c.variant->energyPixelsPerEv, axis);
        EXPECT_DOUBLE_EQ(axis.step, c.step);
        ASSERT_GE(axis.count, 3);
        EXPECT_STREQ(axis.text[0], c.first);
        EXPECT_STREQ(axis.text[1], c.second);
        for (int k = 0; k < axis.count; ++k) {
            // Each tick on the row of a level of that energy.
            EXPECT_EQ(axis.row[k], bound::levelRow(c.variant->energyPixelsPerEv, static_cast<float>(k * c.step))) << k;
            EXPECT_GE(axis.row[k] - draw::smallTextHeight / 2, bound::energyAxisTop) << k;
            if (k > 0) {
                EXPECT_GE(axis.row[k - 1] - axis.row[k], bound::energyAxisMinimumGap) << k;
            }
        }
    }
    char time[48];
    draw::formatDecimalTime(time, 20.8874);
    EXPECT_STREQ(time, "t = 20.9 fs");
}

// With E on, the thin-wall box's 17 level labels stand apart and the axis's labels left of the frame.
TEST(EnergyAxis, TheThinWallBoxLevelLabelsAndAxisLabelsDoNotOverlap) {
    raster::Canvas canvas(1000, 760);
    app::HeadlessRun run;
    run.showNumbers = true;
    ASSERT_TRUE(app::runHeadless(demo("thin-wall-box"), canvas, run).ok);
    bound::LevelLabels labels;
    static bound::BoundCurveSet curves;
    for (int n = 0; n < stateCount; ++n)
        curves.baselineY[n] =
            bound::levelRow(bound::thinWallBoxVariant.energyPixelsPerEv, states::EigenBasis.energy[n]);
    bound::placeLevelLabels(bound::thinWallBoxVariant, curves, labels);
    EXPECT_EQ(labels.count, 17);
    for (int k = 1; k < labels.count; ++k) EXPECT_LE(labels.y[k] + draw::smallTextHeight, labels.y[k - 1]) << k;
    // Something of the axis's labels is drawn left of the frame, nothing right of the labels' column end.
    int axisPixels = 0;
    for (int y = bound::energyAxisTop - 40; y < bound::plotBottom + 8; ++y)
        for (int x = 0; x < bound::plotLeft; ++x) axisPixels += canvas.pixel(x, y) != platform::rgb(0, 0, 0);
    EXPECT_GT(axisPixels, 100);
}

// With no key pressed the instruments draw nothing: no pixel of the mark's or the imaginary
// part's colour in any of the nine pictures at frames 1 and 500, and the flags are off.
TEST(Instruments, OffByDefaultInEveryPicture) {
    EXPECT_FALSE(run::expectationsShown());
    EXPECT_FALSE(run::imaginaryShown());
    for (const char* name : {"two-waves", "five-waves", "sixteen-waves", "harmonic", "morse", "morse2", "box",
                             "double-box", "thin-wall-box"}) {
        for (const int frames : {1, 500}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(frames));
            raster::Canvas canvas(1000, 760);
            app::HeadlessRun run;
            run.stopAfterFrame = frames - 1;
            ASSERT_TRUE(app::runHeadless(demo(name), canvas, run).ok);
            int instrument = 0;
            for (int y = 0; y < 760; ++y)
                for (int x = 0; x < 1000; ++x) {
                    const platform::Rgb p = canvas.pixel(x, y);
                    instrument += p == draw::spreadMarkColour || p == draw::imaginaryPartColour;
                }
            EXPECT_EQ(instrument, 0);
        }
    }
}

// ---- choosing states by their level lines

TEST(LevelClicks, ALevelLineIsFoundWithinItsRowsAndAlongItsLength) {
    states::boxGrid.pixelsPerStep = bound::boundPixelsPerStep;
    states::boxGrid.pmPerPixel = bound::boxVariant.pmPerPixel;
    bound::boxVariant.setUp();
    const auto row = [](const bound::BoundVariant& v, int n) {
        return bound::levelRow(v.energyPixelsPerEv, states::EigenBasis.energy[n]);
    };
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(bound::levelAtPoint(bound::boxVariant, 300, row(bound::boxVariant, n)), n);
        EXPECT_EQ(bound::levelAtPoint(bound::boxVariant, 60, row(bound::boxVariant, n) + bound::levelHitRows), n);
        EXPECT_EQ(bound::levelAtPoint(bound::boxVariant, 300, row(bound::boxVariant, n) - bound::levelHitRows - 1), -1);
    }
    EXPECT_EQ(bound::levelAtPoint(bound::boxVariant, bound::boxVariant.levelLineRight + 3, row(bound::boxVariant, 1)),
              -1);
    // The oscillator's lines end near the turning points: a click beside a line's end is no click on it.
    states::setUpHarmonic();
    const int y = row(bound::harmonicVariant, 0);
    EXPECT_EQ(bound::levelAtPoint(bound::harmonicVariant, 352, y), 0);
    EXPECT_EQ(bound::levelAtPoint(bound::harmonicVariant, 352 + 120, y), -1);
    EXPECT_EQ(bound::levelAtPoint(bound::harmonicVariant, 352 + 120, row(bound::harmonicVariant, 8)), 8);
}

class LevelClick : public ::testing::Test {
protected:
    void TearDown() override { app::setRunningDemonstration(nullptr); }
    static void expectAmplitudes(run::DialogModel& panel, const std::vector<float>& expected) {
        double sum = 0.0;
        for (int n = 0; n < stateCount; ++n) {
            const float a = stored(n);
            sum += static_cast<double>(a) * a;
            EXPECT_NEAR(a, expected[n], 0.0051) << n;
            EXPECT_EQ(a, bound::amplitudeFromPosition(panel.scrollPos(bound::amplitudeBarIds[n]))) << n;
            char label[16];
            std::snprintf(label, sizeof label, "%.2f", static_cast<double>(a));
            EXPECT_EQ(panel.text(bound::amplitudeLabelIds[n]), label) << n;
        }
        const bool none = std::all_of(expected.begin(), expected.end(), [](float v) { return v == 0.0f; });
        EXPECT_NEAR(sum, none ? 0.0 : 1.0, 0.0051);
    }
};

TEST_F(LevelClick, AClickChoosesOneStateAndShiftClicksBuildAnEqualSuperposition) {
    const run::Demonstration& box = demo("box");
    app::setRunningDemonstration(&box);
    // Opened through the procedure the main window gives it, which notes the panel's dialog.
    run::DialogModel panel(app::runningPanelProcedure());
    panel.init();
    states::boxGrid.pixelsPerStep = bound::boundPixelsPerStep;
    states::boxGrid.pmPerPixel = bound::boxVariant.pmPerPixel;
    bound::boxVariant.setUp();
    // Before the thread has drawn the lines a click finds none.
    platform::PictureClick early;
    early.x = 300;
    early.y = bound::levelRow(bound::boxVariant.energyPixelsPerEv, states::EigenBasis.energy[2]);
    const float a0 = stored(0);
    app::pictureClick(early);
    EXPECT_EQ(stored(0), a0);
    bound::publishLevelLines(bound::boxVariant);  // as the animation thread does after its set-up
    const auto click = [](int n, bool shift) {
        platform::PictureClick c;
        c.x = 300;
        c.y = bound::levelRow(bound::boxVariant.energyPixelsPerEv, states::EigenBasis.energy[n]) + 1;
        c.shift = shift;
        app::pictureClick(c);
    };
    const float half = static_cast<float>(1.0 / std::sqrt(2.0));
    std::vector<float> expected(stateCount, 0.0f);
    click(2, false);
    expected[2] = 1.0f;
    expectAmplitudes(panel, expected);
    click(4, true);
    expected[2] = expected[4] = half;
    expectAmplitudes(panel, expected);
    click(0, true);
    expected[0] = expected[2] = expected[4] = static_cast<float>(1.0 / std::sqrt(3.0));
    expectAmplitudes(panel, expected);
    click(2, true);  // removed again
    expected[2] = 0.0f;
    expected[0] = expected[4] = half;
    expectAmplitudes(panel, expected);
    // The copied scene gives what the bars show.
    app::SceneView view;
    const std::string command = app::sceneRenderCommand(box, view);
    EXPECT_NE(command.find("'amplitude[1]=0'"), std::string::npos) << command;
    EXPECT_NE(command.find("'amplitude[4]=" + app::shortestFloatText(stored(4)) + "'"), std::string::npos) << command;
    // A click on no line, and a Ctrl+click, change nothing.
    platform::PictureClick away;
    away.x = 300;
    away.y = bound::plotTop + 2;
    app::pictureClick(away);
    platform::PictureClick control;
    control.x = 300;
    control.y = bound::levelRow(bound::boxVariant.energyPixelsPerEv, states::EigenBasis.energy[1]);
    control.control = true;
    app::pictureClick(control);
    expectAmplitudes(panel, expected);
    click(0, true);
    click(4, true);  // the last one removed: nothing left
    expectAmplitudes(panel, std::vector<float>(stateCount, 0.0f));
}

// Every redraw publishes the lines again (after a bar moves, while waiting for START): a click
// that comes meanwhile still finds its line.
TEST_F(LevelClick, AClickWhileTheLinesArePublishedAgainFindsItsLine) {
    states::boxGrid.pixelsPerStep = bound::boundPixelsPerStep;
    states::boxGrid.pmPerPixel = bound::boxVariant.pmPerPixel;
    bound::boxVariant.setUp();
    bound::publishLevelLines(bound::boxVariant);
    const int y = bound::levelRow(bound::boxVariant.energyPixelsPerEv, states::EigenBasis.energy[2]) + 1;
    ASSERT_EQ(bound::publishedLevelAtPoint(300, y), 2);
    std::atomic<bool> done{false};
    std::thread redraws([&] {
        for (int k = 0; k < 20000; ++k) bound::publishLevelLines(bound::boxVariant);
        done.store(true);
    });
    int clicks = 0, missed = 0;
    while (!done.load() || clicks < 1000) {
        missed += bound::publishedLevelAtPoint(300, y) != 2;
        ++clicks;
    }
    redraws.join();
    EXPECT_EQ(missed, 0) << "of " << clicks << " clicks";
    bound::forgetPublishedLevelLines();
}

TEST_F(LevelClick, FreeParticlesHaveNoLevelsToChoose) {
    const run::Demonstration& two = demo("two-waves");
    run::DialogModel panel(two.panel);
    panel.init();
    EXPECT_FALSE(app::chooseLevel(two, panel, 0, false));
}

}  // namespace
}  // namespace mv
