/*
 * Prepares and draws the figures around a bound-state plot: level labels, an energy axis, the
 * amplitude sum and the expectation values. Labels and axis are first laid out in plain structs
 * and then drawn from them, so the drawing routines make no choice of levels or steps. The
 * geometry of the level lines also serves clicks: one thread publishes it through atomics, another
 * copies it and looks for the state nearest to a point. The published count is zeroed before the
 * lines are rewritten and stored again after them.
 */
#include "bound/bound_numbers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bound/bound_plot_rows.h"
#include "draw/palette.h"
#include "states/eigen_basis.h"

namespace mv::bound {

// Works upwards from the lowest state, each label limiting the next, and so depends on the
// energies rising with n.
void placeLevelLabels(const BoundVariant& variant, const BoundCurveSet& curves, LevelLabels& labels) {
    labels.count = 0;
    const int shown = std::clamp(variant.shownStateCount, 0, states::stateCount);
    int limit = plotBottom;  // the lowest row the next label may reach
    for (int n = 0; n < shown; ++n) {
        const int line = curves.baselineY[n];
        if (line < plotTop || line >= plotBottom) continue;
        // With text 12 rows high and lines at 300 and 295, the first label starts at 294; the
        // second would start at 289 but is pushed up to 282.
        const int y = std::min(line - draw::smallTextHeight / 2, limit - draw::smallTextHeight);
        // Higher states would need rows even further up, so the search ends here, whereas a line
        // outside the frame is merely skipped.
        if (y < plotTop) break;
        const int k = labels.count++;
        // Skipped states make k and n differ, so the label keeps its state number.
        labels.state[k] = n;
        labels.y[k] = y;
        draw::formatElectronVolts(labels.text[k], states::EigenBasis.energy[n]);
        limit = y;
    }
}

void drawLevelLabels(raster::Canvas& dc, const LevelLabels& labels) {
    for (int k = 0; k < labels.count; ++k) {
        draw::CanvasLabel label;
        label.x = levelLabelX;
        label.y = labels.y[k];
        label.small = true;
        draw::updateLabel(dc, label, labels.text[k]);
    }
}

void formatAmplitudeSum(char (&buffer)[48], const float (&amplitude)[states::stateCount]) {
    double sum = 0.0;
    for (float a : amplitude) sum += static_cast<double>(a) * static_cast<double>(a);
    char value[16];
    std::snprintf(value, sizeof value, "%.2f", sum);
    // The printed text is tested, not the sum: 0.996 prints as 1.00 and gets no remark, 0.994
    // prints as 0.99 and does.
    std::snprintf(buffer, sizeof buffer, "Sum of a\xB2 = %s%s", value,
                  std::strcmp(value, "1.00") == 0 ? "" : " (not 1)");
}

void placeEnergyAxis(float energyPixelsPerEv, EnergyAxis& axis) {
    axis.count = 0;
    axis.step = 0;
    // Zero, negative and NaN scales leave an empty axis with step 0, and keep the logarithm below
    // defined.
    if (!(energyPixelsPerEv > 0.0f)) return;
    const double perEv = energyPixelsPerEv;
    // Starts at the power of ten at or below the wanted gap and climbs from there. At 20 pixels
    // per eV the gap is 1.8 eV, so step 1 (20 pixels) is too tight and step 2 (40 pixels) is
    // taken.
    double step = std::pow(10.0, std::floor(std::log10(energyAxisMinimumGap / perEv)));
    for (int k = 0; step * perEv < energyAxisMinimumGap && k < 6; ++k) {
        const double mantissa[3] = {2.0, 2.5, 2.0};  // 1 -> 2 -> 5 -> 10
        step *= mantissa[k % 3];
    }
    axis.step = step;
    // A step of 0.2 gives one decimal, a step of 2 none. The small addend keeps a logarithm that
    // falls just short of a whole number from adding a decimal.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    for (int k = 0; axis.count < 64; ++k) {
        // Each tick is multiplied out from k, since repeated adding would gather rounding errors.
        const int row = levelRow(energyPixelsPerEv, static_cast<float>(k * step));
        if (row - draw::smallTextHeight / 2 < energyAxisTop) break;
        axis.row[axis.count] = row;
        std::snprintf(axis.text[axis.count], sizeof axis.text[0], "%.*f", decimals, k * step);
        ++axis.count;
    }
}

void drawEnergyAxis(raster::Canvas& dc, const EnergyAxis& axis) {
    dc.selectPen(draw::Palette.penLightGrey1);
    dc.selectFont(draw::Palette.fontSmall);
    for (int k = 0; k < axis.count; ++k) {
        const platform::Point tick[2] = {{energyAxisRight + 1, axis.row[k]}, {plotLeft - 1, axis.row[k]}};
        dc.polyline(tick, 2);
        const int n = static_cast<int>(std::strlen(axis.text[k]));
        const int width = dc.textExtent(axis.text[k], n).cx;
        dc.textOut(energyAxisRight - width, axis.row[k] - draw::smallTextHeight / 2, axis.text[k], n);
    }
    const int unitWidth = dc.textExtent("eV", 2).cx;
    if (axis.count > 0) {
        // The last tick is the topmost, so the unit goes one text line above its label.
        const int top = axis.row[axis.count - 1] - draw::smallTextHeight / 2 - draw::smallTextHeight;
        dc.textOut(energyAxisRight - unitWidth, top, "eV", 2);
    }
    // The small font does not outlast this call, but the light grey pen stays selected.
    dc.selectFont(draw::Palette.fontLarge);
}

void levelLinesOf(const BoundVariant& variant, LevelLines& lines) {
    lines.count = std::clamp(variant.shownStateCount, 0, states::stateCount);
    for (int n = 0; n < lines.count; ++n) {
        const float energy = states::EigenBasis.energy[n];
        const int row = levelRow(variant.energyPixelsPerEv, energy);
        // States outside the frame keep their slot, marked -1, so that an index into these arrays
        // is still the state number.
        lines.row[n] = row >= plotTop && row < plotBottom ? row : -1;
        lines.left[n] = levelLineLeft;
        lines.right[n] = variant.levelLineRight;
        // With a spring constant the ends depend on the energy: both move outwards by the same h
        // from the two turning columns.
        if (variant.springConstant) {
            const int h = turningPointHalfWidth(energy, *variant.springConstant, variant.pmPerPixel);
            lines.left[n] = turningLeftX - h;
            lines.right[n] = turningRightX + h;
        }
    }
}

int levelAtPoint(const LevelLines& lines, int x, int y) {
    // Starting one beyond the permitted distance lets a click exactly levelHitRows away still
    // count; on equal distances the lower state stays.
    int best = -1, bestDistance = levelHitRows + 1;
    for (int n = 0; n < lines.count; ++n) {
        if (lines.row[n] < 0 || x < lines.left[n] - 2 || x > lines.right[n] + 2) continue;
        const int distance = std::abs(y - lines.row[n]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = n;
        }
    }
    return best;
}

namespace {
// Written by the animation thread, read by the main thread: every field on its own atomic, the
// count last (release) and first (acquire), so a reader sees whole lines.
struct PublishedLevelLines {
    std::atomic<int> count{0};
    std::atomic<int> row[states::stateCount], left[states::stateCount], right[states::stateCount];
} published;
}  // namespace

void publishLevelLines(const BoundVariant& variant) {
    LevelLines lines;
    levelLinesOf(variant, lines);
    // Every redraw of a run publishes the same lines again: left as they stand, a click that
    // comes while the picture is redrawn (right after a bar moved) still finds its line. The
    // animation thread alone stores lines, so it may read back what it stored.
    bool same = published.count.load(std::memory_order_relaxed) == lines.count;
    for (int n = 0; same && n < lines.count; ++n) {
        same = published.row[n].load(std::memory_order_relaxed) == lines.row[n] &&
               published.left[n].load(std::memory_order_relaxed) == lines.left[n] &&
               published.right[n].load(std::memory_order_relaxed) == lines.right[n];
    }
    if (same) return;
    published.count.store(0, std::memory_order_relaxed);
    for (int n = 0; n < lines.count; ++n) {
        published.row[n].store(lines.row[n], std::memory_order_relaxed);
        published.left[n].store(lines.left[n], std::memory_order_relaxed);
        published.right[n].store(lines.right[n], std::memory_order_relaxed);
    }
    // A reader whose acquire load returns this count also sees the line values stored before it.
    published.count.store(lines.count, std::memory_order_release);
}

// Clearing the count is enough: readers go no further than it, and the next non-empty set differs
// from 0 and is stored in full.
void forgetPublishedLevelLines() { published.count.store(0, std::memory_order_release); }

int publishedLevelAtPoint(int x, int y) {
    LevelLines lines;
    // Loaded once and used as the bound throughout; entries beyond it stay unset in the local copy
    // and are not read.
    lines.count = published.count.load(std::memory_order_acquire);
    for (int n = 0; n < lines.count; ++n) {
        lines.row[n] = published.row[n].load(std::memory_order_relaxed);
        lines.left[n] = published.left[n].load(std::memory_order_relaxed);
        lines.right[n] = published.right[n].load(std::memory_order_relaxed);
    }
    return levelAtPoint(lines, x, y);
}

namespace {
// Rounded to the decimals shown, without a minus sign in front of a zero.
double shownValue(double value, int decimals) {
    // Only values that would print as zero are changed, the others are left for snprintf to round.
    // At two decimals -0.004 becomes 0, while -0.006 passes and prints as -0.01.
    const double unit = std::pow(10.0, -decimals);
    return std::fabs(value) < 0.5 * unit ? 0.0 : value;
}
}  // namespace

void formatBoundExpectations(const BoundExpectations& e, char (&lines)[expectationLineCount][48]) {
    if (!e.defined) {
        std::snprintf(lines[0], sizeof lines[0], "%s", "<x>, <p>: all amplitudes 0");
        // The remaining lines become empty strings, so no text from an earlier call survives in
        // them.
        for (int k = 1; k < expectationLineCount; ++k) lines[k][0] = '\0';
        return;
    }
    std::snprintf(lines[0], sizeof lines[0], "<x> = %.2f \xB1 %.2f pm", shownValue(e.meanX, 2), e.deltaX);
    std::snprintf(lines[1], sizeof lines[1], "<p> = %.3f \xB1 %.3f hbar/pm", shownValue(e.meanP, 3), e.deltaP);
    std::snprintf(lines[2], sizeof lines[2], "dx \xB7 dp = %.3f hbar/2", e.uncertaintyProduct);
    char energy[24];
    draw::formatElectronVolts(energy, e.meanEnergy);
    std::snprintf(lines[3], sizeof lines[3], "<E> = %s", energy);
}

int boundColumnOfPosition(const BoundVariant& variant, double x) {
    // At 0.5 pm per pixel, x = 30 lies 60 columns right of the origin.
    const double column = curveLeftX + variant.originPixel + x / static_cast<double>(variant.pmPerPixel);
    // Clamping comes before rounding, so a far-off position lands on column 50 or 651 and cannot
    // overflow the integer.
    return static_cast<int>(std::lround(std::clamp(column, 50.0, 651.0)));
}

}  // namespace mv::bound
