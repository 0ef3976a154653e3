/*
 * Draws and removes marks and labels on a canvas that keeps its content between calls. CanvasLabel
 * and SpreadMark remember what was last drawn, so the next update or erase can paint just that
 * place black. The pause sign keeps no such state: its width is measured again on removal, so the
 * same font must be selected as when it was drawn. Functions that switch to fontSmall leave
 * fontLarge selected, while those for the spread mark leave their own pen selected.
 */
#include "draw/lecture_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "draw/palette.h"

namespace mv::draw {

namespace {
constexpr const char* pausedText = "paused";
constexpr int largeCellHeight = 24;

int length(const char* text) { return static_cast<int>(std::strlen(text)); }
}  // namespace

void drawPauseSign(raster::Canvas& dc, int x, int y, bool shown) {
    if (shown) {
        dc.textOut(x, y, pausedText, length(pausedText));
        return;
    }
    const int width = dc.textExtent(pausedText, length(pausedText)).cx;
    dc.fillRect(platform::Rect{x, y, x + width, y + largeCellHeight}, Palette.brushBlack);
}

void updateLabel(raster::Canvas& dc, CanvasLabel& label, const char* text) {
    // shown keeps at most 47 characters but 48 are compared, so a longer text never matches and is
    // redrawn on each call.
    if (std::strncmp(label.shown, text, sizeof label.shown) == 0) return;
    const int height = label.small ? smallTextHeight : largeCellHeight;
    // Cleared with the old width before it is replaced below; a shorter new text would otherwise
    // leave the old one's tail standing.
    if (label.shownWidth > 0) {
        dc.fillRect(platform::Rect{label.x, label.y, label.x + label.shownWidth, label.y + height}, Palette.brushBlack);
    }
    std::snprintf(label.shown, sizeof label.shown, "%s", text);
    const int n = length(label.shown);
    if (label.small) dc.selectFont(Palette.fontSmall);
    // Measured after the font is selected, because the next call paints this width black; 0 for an
    // empty text makes that call skip the fill.
    label.shownWidth = n > 0 ? dc.textExtent(label.shown, n).cx : 0;
    if (n > 0) dc.textOut(label.x, label.y, label.shown, n);
    if (label.small) dc.selectFont(Palette.fontLarge);
}

namespace {
void strokeSpreadMark(raster::Canvas& dc, const SpreadMark& mark) {
    // With mark.y = 100 the bar lies at row 104, the end ticks go from 102 to 107 and the centre
    // mark from 101 to 109.
    const int bar = mark.y + 4;
    const platform::Point span[2] = {{mark.left, bar}, {mark.right, bar}};
    const platform::Point leftEnd[2] = {{mark.left, bar - 2}, {mark.left, bar + 3}};
    const platform::Point rightEnd[2] = {{mark.right, bar - 2}, {mark.right, bar + 3}};
    const platform::Point centre[2] = {{mark.centre, mark.y + 1}, {mark.centre, bar + 5}};
    const platform::Point centreWide[2] = {{mark.centre + 1, mark.y + 1}, {mark.centre + 1, bar + 5}};
    dc.polyline(span, 2);
    dc.polyline(leftEnd, 2);
    dc.polyline(rightEnd, 2);
    dc.polyline(centre, 2);
    dc.polyline(centreWide, 2);
}
raster::Pen spreadPen(bool erase) {
    static const raster::Pen colour = raster::createPen(1, spreadMarkColour);
    static const raster::Pen black = raster::createPen(1, platform::rgb(0, 0, 0));
    return erase ? black : colour;
}
}  // namespace

raster::Pen imaginaryPartPen() {
    static const raster::Pen pen = raster::createPen(2, imaginaryPartColour);
    return pen;
}

raster::Pen thinImaginaryPartPen() {
    static const raster::Pen pen = raster::createPen(1, imaginaryPartColour);
    return pen;
}

void drawSpreadMark(raster::Canvas& dc, SpreadMark& mark, int left, int centre, int right, int y) {
    mark = SpreadMark{true, left, centre, right, y};
    dc.selectPen(spreadPen(false));
    strokeSpreadMark(dc, mark);
}

void eraseSpreadMark(raster::Canvas& dc, SpreadMark& mark) {
    // Without a mark on the canvas, the black strokes would only cut into other drawing.
    if (!mark.shown) return;
    dc.selectPen(spreadPen(true));
    strokeSpreadMark(dc, mark);
    mark.shown = false;
}

void formatDecimalTime(char (&buffer)[48], double timeFs) {
    std::snprintf(buffer, sizeof buffer, "t = %.1f fs", timeFs);
}

void drawSmallCaption(raster::Canvas& dc, int x, int y, const char* text) {
    dc.selectFont(Palette.fontSmall);
    dc.textOut(x, y, text, length(text));
    dc.selectFont(Palette.fontLarge);
}

void formatElectronVolts(char (&buffer)[24], double energy) {
    // %.3g would switch to exponents below 1e-4; the levels here lie between 1e-4 and 100 eV.
    // Below 0.01 eV the digits are given in meV: "0.00725 eV" would be wider than the column
    // between the picture's frame and the panel, "7.25 meV" is as wide as "0.725 eV".
    const double magnitude = std::fabs(energy);
    const bool milli = magnitude > 0.0 && magnitude < 0.01;
    const double value = milli ? energy * 1000.0 : energy;
    int decimals = 2;
    // Three significant digits: 1.23 has floor(log10) 0 and gets 2 decimals, 0.0305 has -2 and
    // gets 4. Zero has no logarithm and keeps 2.
    if (magnitude > 0.0) decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    decimals = std::min(decimals, 8);
    // A minus sign in front of "0.0250 eV" makes the one text wider than the column; it keeps two
    // significant digits, "-0.025 eV", as wide as "-0.975 eV".
    const char* unit = milli ? "meV" : "eV";
    if (std::snprintf(buffer, sizeof buffer, "%.*f %s", decimals, value, unit) > maximumEnergyTextLength &&
        decimals > 0)
        std::snprintf(buffer, sizeof buffer, "%.*f %s", decimals - 1, value, unit);
}

}  // namespace mv::draw
