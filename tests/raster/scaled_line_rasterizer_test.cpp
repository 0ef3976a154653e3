// The line rasterizer at layout scales other than 1: every device pixel of a footprint drawn
// whole, pens of one whole width along their length, straight lines at whole scales covering
// exactly the scaled layout pixels, and the erasing property the segmented redraw relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "raster/canvas.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_line_rasterizer.h"
#include "test_picture.h"

namespace mv::raster {
namespace {

constexpr int W = 120, H = 90;  // layout pixels
constexpr std::uint32_t white = 0xFFFFFFFFu, black = 0xFF000000u;
// In eighths: 1.25, 1.5, 2 and 3; 0.75, 0.5 and 0.25, below the layout's own size (small
// screens); and the odd eighths, where a layout coordinate falls on every eighth of a device
// pixel: 1.125 to 1.875, 0.125 to 0.875, 2.125 and 2.875.
constexpr int scales[] = {10, 12, 16, 24, 6, 4, 2, 9, 11, 13, 15, 1, 3, 5, 7, 17, 23};

struct DeleteStepOffsets {
    void operator()(ScaledStepOffsets* o) const { deleteScaledStepOffsets(o); }
};

struct Picture {
    // withOffsets: the picture keeps the curves' step offsets, as the canvas's does.
    explicit Picture(int eighths, bool withOffsets = false)
        : image(W * eighths / 8, H * eighths / 8), eighths(eighths) {
        if (withOffsets) offsets.reset(createScaledStepOffsets(image.width));
    }
    PixelTarget target() { return image.target(nullptr, offsets.get()); }
    void draw(const std::vector<Point>& p, int width, std::uint32_t value) {
        rasterizeScaledPolyline(target(), p.data(), static_cast<int>(p.size()), value, width, eighths);
    }
    bool lit(int x, int y) const { return image.at(x, y) != black; }
    int litCount() const {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) n += lit(x, y);
        return n;
    }
    TestPicture image;
    int eighths;
    std::unique_ptr<ScaledStepOffsets, DeleteStepOffsets> offsets;
};

std::vector<Point> randomPolyline(std::mt19937& rng, int kind) {
    const int n = 2 + static_cast<int>(rng() % 9);
    std::vector<Point> p(n);
    auto uniform = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    for (int k = 0; k < n; ++k) {
        switch (kind % 4) {
        case 0: p[k] = {10 + 2 * k, uniform(1, H - 1)}; break;               // the curves' steps
        case 1: p[k] = {uniform(0, 12) + 12 * k, uniform(5, H - 5)}; break;  // wide steps
        case 2: p[k] = {uniform(-30, W + 30), uniform(-30, H + 30)}; break;  // across the edges
        default: p[k] = {uniform(50, 52), uniform(40, 42)}; break;           // piled on a few pixels
        }
    }
    return p;
}

TEST(ScaledLineRasterizer, PenWidthsAreWholeDevicePixels) {
    // The thin pen is the scale rounded down (at least 1), the wide one that plus the scale
    // rounded up.
    struct Case {
        int eighths, thin, wide;
    };
    for (const Case c :
         {Case{8, 1, 2}, Case{10, 1, 3}, Case{12, 1, 3}, Case{14, 1, 3}, Case{16, 2, 4}, Case{20, 2, 5}, Case{24, 3, 6},
          Case{6, 1, 2}, Case{4, 1, 2}, Case{1, 1, 2}, Case{7, 1, 2}, Case{9, 1, 3}, Case{15, 1, 3}, Case{17, 2, 5},
          Case{23, 2, 5}, Case{25, 3, 7}, Case{63, 7, 15}, Case{64, 8, 16}}) {
        EXPECT_EQ(scaledPenWidth(1, c.eighths), c.thin) << c.eighths;
        EXPECT_EQ(scaledPenWidth(2, c.eighths), c.wide) << c.eighths;
    }
}

TEST(ScaledLineRasterizer, StraightLinesAreOneWidthAlongTheirWholeLength) {
    // Sharp lines: a horizontal or vertical line is exactly the pen's width of device pixels in
    // every column (row) it crosses, wherever it lies, never a pixel more or less.
    for (int e : scales) {
        for (int width : {1, 2}) {
            for (int at = 20; at < 28; ++at) {
                SCOPED_TRACE(::testing::Message() << "eighths " << e << " width " << width << " at " << at);
                const int expected = scaledPenWidth(width, e);
                Picture h(e), v(e);
                h.draw({{10, at}, {100, at}}, width, white);
                v.draw({{at, 10}, {at, 80}}, width, white);
                for (int k = 12 * e / 8 + 2; k < 98 * e / 8 - 2; k += 3) {
                    int column = 0, row = 0;
                    for (int j = 0; j < h.image.height; ++j) column += h.lit(k, j);
                    for (int j = 0; j < v.image.width; ++j) row += v.lit(j, std::min(k, v.image.height - 1));
                    ASSERT_EQ(column, expected) << "column " << k;
                    if (k < 78 * e / 8) {
                        ASSERT_EQ(row, expected) << "row " << k;
                    }
                }
            }
        }
    }
}

TEST(ScaledLineRasterizer, AtWholeScalesThinLinesCoverTheirLayoutPixelsExactly) {
    // A one-pixel line along an axis (and a dot) covers at scale s exactly the s x s blocks of
    // the layout pixels it covers at scale 1, so that it meets frames and ticks as it does there.
    const std::vector<std::vector<Point>> lines = {{{10, 30}, {70, 30}},
                                                   {{40, 5}, {40, 60}},
                                                   {{70, 44}, {12, 44}},
                                                   {{33, 33}, {33, 33}},
                                                   {{5, 80}, {5, 80}, {9, 80}}};
    for (int e : {16, 24}) {
        for (const auto& p : lines) {
            TestPicture one(W, H);
            rasterizeThinSegments(one.target(), p.data(), static_cast<int>(p.size()), white);
            Picture scaled(e);
            scaled.draw(p, 1, white);
            const int s = e / 8;
            for (int y = 0; y < scaled.image.height; ++y)
                for (int x = 0; x < scaled.image.width; ++x)
                    ASSERT_EQ(scaled.lit(x, y), one.at(x / s, y / s) != black)
                        << "scale " << s << " line from " << p[0].x << "," << p[0].y << " at " << x << "," << y;
        }
    }
}

// Whether each pixel of the picture lies in the footprint of one of the polyline's segments, by
// the exact test alone. Only pixels near a segment are tested: none farther than the pen's
// width plus one layout pixel can be inside.
std::vector<bool> exactFootprint(const std::vector<Point>& p, int width, int eighths, int w, int h) {
    std::vector<bool> inside(static_cast<std::size_t>(w) * h, false);
    const int pad = scaledPenWidth(width, eighths) + eighths / 8 + 3;
    for (std::size_t k = 0; k + 1 < p.size() || k == 0; ++k) {
        const Point a = p[k], b = p.size() > 1 ? p[k + 1] : p[k];
        const auto device = [&](int v) { return static_cast<int>(std::floor(v * eighths / 8.0)); };
        const int x0 = std::max(device(std::min(a.x, b.x)) - pad, 0),
                  x1 = std::min(device(std::max(a.x, b.x)) + pad, w - 1);
        const int y0 = std::max(device(std::min(a.y, b.y)) - pad, 0),
                  y1 = std::min(device(std::max(a.y, b.y)) + pad, h - 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (insideScaledFootprint(a, b, width, eighths, x, y))
                    inside[static_cast<std::size_t>(y) * w + x] = true;
    }
    return inside;
}

// Polylines of the kinds a picture draws and their awkward cousins.
std::vector<Point> curveLike(std::mt19937& rng, int kind) {
    auto uniform = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    std::vector<Point> p;
    const int n = 2 + uniform(0, 30);
    switch (kind % 7) {
    case 0: {  // a curve's steps well inside the picture: two columns right, a few rows up or down
        Point at{uniform(8, 20), uniform(30, 60)};
        for (int k = 0; k < n && at.x < W - 8; ++k, at.x += 2) {
            p.push_back(at);
            at.y = std::clamp(at.y + uniform(-6, 6), 8, H - 8);
        }
        break;
    }
    case 1: {  // steep steps, some steeper than any table holds
        Point at{uniform(10, 30), uniform(0, 10)};
        for (int k = 0; k < 6; ++k, at.x += 2) {
            p.push_back(at);
            at.y += (k % 2 ? -1 : 1) * uniform(20, 140);
        }
        break;
    }
    case 2: {  // a curve running off the picture on any side, also at negative coordinates
        Point at{uniform(-40, W - 20), uniform(-20, H + 20)};
        for (int k = 0; k < n; ++k, at.x += 2) {
            p.push_back(at);
            at.y += uniform(-9, 9);
        }
        break;
    }
    case 3: {  // a curve touching the edges: its pen reaches past them by a pixel or two
        Point at{uniform(0, 2), uniform(0, 1) ? uniform(0, 2) : H - uniform(1, 3)};
        for (int k = 0; k < n && at.x < W; ++k, at.x += 2) {
            p.push_back(at);
            at.y = std::clamp(at.y + uniform(-1, 1), -1, H);
        }
        break;
    }
    case 4:  // steps to the left, flat runs, dots
        for (int k = 0; k < n; ++k) p.push_back({60 - 2 * (k / 2), 40 + uniform(-3, 3)});
        break;
    case 5:  // long lines from far outside across the picture, nearly flat or steep
        for (int k = 0; k < 3; ++k) {
            const int far = uniform(0, 1) ? 100000 : 3000;
            const Point inside{uniform(0, W), uniform(0, H)};
            const int along = uniform(-far, far), across = uniform(-40, 40);
            p.push_back(uniform(0, 1) ? Point{inside.x + along, inside.y + across}
                                      : Point{inside.x + across, inside.y + along});
            p.push_back(inside);
        }
        break;
    default: p = randomPolyline(rng, kind); break;
    }
    if (p.empty()) p.push_back({uniform(0, W), uniform(0, H)});
    return p;
}

TEST(ScaledLineRasterizer, DrawsExactlyTheFootprintOfItsSegments) {
    // Every pixel inside a segment's footprint is drawn and nothing else, at every scale and pen,
    // whether the curves' steps come from their tables (with or without the picture's offsets)
    // or beside them, inside the picture, across its edges and far beyond them: every eighth up
    // to 4.25, the quarters and the odd eighths between them (every phase of a device pixel),
    // and past the largest scale the tables hold.
    std::mt19937 rng(7);
    for (int e = 1; e <= 34; ++e) {
        for (int width : {1, 2, 3}) {
            for (bool withOffsets : {false, true}) {
                for (int trial = 0; trial < 28; ++trial) {
                    const std::vector<Point> p = curveLike(rng, trial);
                    Picture pic(e, withOffsets);
                    pic.draw(p, width, white);
                    const int w = pic.image.width, h = pic.image.height;
                    const std::vector<bool> inside = exactFootprint(p, width, e, w, h);
                    for (int y = 0; y < h; ++y) {
                        for (int x = 0; x < w; ++x) {
                            ASSERT_EQ(pic.lit(x, y), inside[static_cast<std::size_t>(y) * w + x])
                                << "eighths " << e << " width " << width << " offsets " << withOffsets << " trial "
                                << trial << " from " << p[0].x << "," << p[0].y << " at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(ScaledLineRasterizer, APictureThatChangesScaleDrawsTheNewScalesSteps) {
    // The picture's step offsets are for one scale at a time: a curve drawn at one scale, then
    // (the same picture memory, as a canvas keeps it when its rows stay as long) at another,
    // between quarter scales and odd eighths, whose offsets are laid out for other phases.
    const std::vector<Point> curve = [] {
        std::vector<Point> p;
        for (int x = 10; x < 60; x += 2) p.push_back({x, 30 + (x * 7) % 11});
        return p;
    }();
    TestPicture image(W * 3, H * 3);
    auto* offsets = createScaledStepOffsets(image.width);
    for (int e : {10, 24, 9, 12, 11, 10, 21}) {
        image.fill(black);
        const int w = W * e / 8, h = H * e / 8;
        const PixelTarget t{image.pixels.data(), image.width, w, h, nullptr, offsets};
        rasterizeScaledPolyline(t, curve.data(), static_cast<int>(curve.size()), white, 2, e);
        const std::vector<bool> inside = exactFootprint(curve, 2, e, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(image.at(x, y) != black, inside[static_cast<std::size_t>(y) * w + x])
                    << "eighths " << e << " at " << x << "," << y;
    }
    deleteScaledStepOffsets(offsets);
}

TEST(ScaledLineRasterizer, StepsWithTheSameStoresShareThemAndStillDrawTheirOwnPixels) {
    // A picture keeps one copy of the stores that several of its steps have in common. Curves
    // drawn one over another at scales where the same footprint comes back at many phases and
    // rises (every eighth at odd scales, every other at quarter scales), each with the first pen
    // and then erased with the second: every picture is exactly the footprint of what was drawn
    // last, the steps share (fewer footprints than steps), and the shared stores are counted once.
    struct Case {
        int eighths;
        int rise;  // the largest rise of a step, in layout pixels
    };
    for (const Case c : {Case{9, 3}, Case{11, 12}, Case{15, 30}, Case{10, 6}, Case{13, 60}}) {
        std::mt19937 rng(static_cast<unsigned>(c.eighths * 101 + c.rise));
        Picture pic(c.eighths, true);
        for (int curve = 0; curve < 12; ++curve) {
            std::vector<Point> p;
            for (int x = 6 + curve % 2; x < W - 6; x += 2) {
                const int y = H / 2 + static_cast<int>((rng() % static_cast<unsigned>(2 * c.rise + 1))) - c.rise;
                p.push_back({x, std::clamp(y, 8, H - 8)});
            }
            pic.image.fill(black);
            pic.draw(p, 1 + curve % 2, white);
            const int w = pic.image.width, h = pic.image.height;
            std::vector<bool> inside = exactFootprint(p, 1 + curve % 2, c.eighths, w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(pic.lit(x, y), inside[static_cast<std::size_t>(y) * w + x])
                        << "eighths " << c.eighths << " curve " << curve << " at " << x << "," << y;
            pic.draw(p, 2, black);
            ASSERT_EQ(pic.litCount(), 0) << "eighths " << c.eighths << " curve " << curve;
        }
        const ScaledStepOffsets* o = pic.offsets.get();
        const int steps = scaledStepOffsetSteps(o), footprints = scaledStepOffsetFootprints(o);
        EXPECT_GT(footprints, 0);
        EXPECT_LT(footprints, steps) << "eighths " << c.eighths;
        // Each footprint's stores are whole groups of four offsets, kept once.
        EXPECT_EQ(scaledStepOffsetBytes(o) % (4 * sizeof(std::int32_t)), 0u);
        EXPECT_GE(scaledStepOffsetBytes(o), static_cast<std::size_t>(footprints) * 4 * sizeof(std::int32_t));
    }
}

TEST(ScaledLineRasterizer, RunsOfThreeDrawTheSamePixelsWithAndWithoutMaskedStores) {
    // Where the processor masks stores, a run of three pixels is one store of four that leaves
    // the fourth pixel alone; elsewhere a pair and a single pixel. Steep curves of both pens,
    // drawn over a picture of another colour (so that a fourth pixel written would show), both
    // ways: the same pixels, exactly the footprint, and every other pixel as it was.
    constexpr std::uint32_t grey = 0xFF808080u;
    std::mt19937 rng(5);
    const bool before = maskScaledThrees(true);
    for (const int e : {9, 11, 13, 15, 10, 14, 12, 20}) {
        for (int width : {1, 2}) {
            std::vector<Point> p;
            for (int x = 7; x < W - 7; x += 2) p.push_back({x, 6 + static_cast<int>(rng() % (H - 12))});
            std::vector<std::uint32_t> pictures[2];
            for (const bool masked : {true, false}) {
                maskScaledThrees(masked);
                Picture pic(e, true);
                pic.image.fill(grey);
                pic.draw(p, width, white);
                pictures[masked] = pic.image.pixels;
                const std::vector<bool> inside = exactFootprint(p, width, e, pic.image.width, pic.image.height);
                for (int y = 0; y < pic.image.height; ++y)
                    for (int x = 0; x < pic.image.width; ++x)
                        ASSERT_EQ(pic.image.at(x, y),
                                  inside[static_cast<std::size_t>(y) * pic.image.width + x] ? white : grey)
                            << "eighths " << e << " width " << width << " masked " << masked << " at " << x << "," << y;
            }
            EXPECT_EQ(pictures[0], pictures[1]) << "eighths " << e << " width " << width;
        }
    }
    maskScaledThrees(before);
}

TEST(ScaledLineRasterizer, TheWideBlackPenErasesCurvesOfEitherWidth) {
    // The segmented redraw erases thin and wide curves with the two-pixel black pen.
    std::mt19937 rng(11);
    for (int e : scales) {
        for (int width : {1, 2}) {
            int drawn = 0;
            for (int trial = 0; trial < 200; ++trial) {
                const std::vector<Point> p = randomPolyline(rng, trial);
                Picture pic(e);
                pic.draw(p, width, white);
                if (pic.litCount() == 0) continue;  // a polyline wholly outside the picture
                ++drawn;
                pic.draw(p, 2, black);
                ASSERT_EQ(pic.litCount(), 0) << "eighths " << e << " width " << width << " trial " << trial;
            }
            EXPECT_GT(drawn, 150);
        }
    }
}

TEST(ScaledLineRasterizer, AnErasedWideLineLeavesTheThinLineOneRowBelowWhole) {
    // A density curve lying on its baseline, erased, must not take device rows of the zero line
    // one layout row below it (the line would look dashed). On canvases at the ratios of common
    // screens, through the canvas's own choice of rasterizer, and at odd eighths of a layout scale.
    struct Case {
        double ratio;
        int eighths;  // 0: the ratio's own scale
    };
    const Case cases[] = {{1.0, 0}, {1.25, 0}, {1.5, 0},  {1.75, 0}, {2.0, 0},  {2.5, 0},
                          {3.0, 0}, {1.0, 9},  {1.0, 11}, {1.0, 13}, {1.0, 15}, {1.0, 19}};
    for (const Case& c : cases)
        for (int baseline = 40; baseline < 44; ++baseline) {
            SCOPED_TRACE(::testing::Message()
                         << "ratio " << c.ratio << " eighths " << c.eighths << " baseline " << baseline);
            Canvas dc(W, H, c.ratio);
            if (c.eighths > 0) dc.resizeScaled(W, H, c.eighths, c.ratio);
            Pen grey = createPen(1, rgb(221, 221, 221));
            Pen violet = createPen(2, rgb(170, 15, 255));
            Pen eraser = createPen(2, rgb(0, 0, 0));
            const Point zero[] = {{5, baseline + 1}, {110, baseline + 1}};
            dc.selectPen(grey);
            dc.polyline(zero, 2);
            std::vector<Point> curve;
            for (int x = 4; x <= 112; x += 2) curve.push_back({x, baseline});
            std::vector<std::uint32_t> before, after;
            int width = 0, height = 0;
            dc.copyPixels(before, &width, &height);
            for (int pass = 0; pass < 3; ++pass) {
                dc.selectPen(violet);
                dc.polyline(curve.data(), static_cast<int>(curve.size()));
                dc.selectPen(eraser);
                dc.polyline(curve.data(), static_cast<int>(curve.size()));
            }
            dc.copyPixels(after, &width, &height);
            EXPECT_TRUE(before == after);
            deletePen(grey);
            deletePen(violet);
            deletePen(eraser);
        }
}

}  // namespace
}  // namespace mv::raster
