// The curves' own line rasterizer on its own pixels:
//   width 2: exactly the pixels whose centre lies closer than 1 to the polyline (the exact rule
//            itself checked against distances clearly in or out), and the round dot of a
//            polyline whose points all coincide;
// the property the segmented redraw relies on: the two-pixel black pen over the same points
// removes every pixel of a one- or two-pixel curve; and the canvas drawing its polylines with
// the rasterizers at every ratio. (Against the toolkit's painter: tests/desktop/painter_lines_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

#include "raster/canvas.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_line_rasterizer.h"
#include "test_picture.h"
#include "test_polylines.h"

namespace mv {
namespace {

using namespace test_polylines;
using raster::TestPicture;

TestPicture paintedByRasterizer(const std::vector<platform::Point>& p, int width, Path path) {
    TestPicture picture(W, H);
    const raster::PixelTarget t = picture.target(path == Path::curveTables ? offsetsFor(W) : nullptr);
    if (width == 1) {
        raster::rasterizeThinSegments(t, p.data(), static_cast<int>(p.size()), white);
    } else {
        raster::rasterizeWidePolyline(t, p.data(), static_cast<int>(p.size()), white);
    }
    return picture;
}

bool isLit(const TestPicture& picture, int x, int y) { return picture.lit(x, y); }

TEST(LineRasterizer, AWidePolylineOnOnePointLeavesThePensDot) {
    const std::vector<platform::Point> dot = {{30, 40}, {30, 40}, {30, 40}};
    const TestPicture image = paintedByRasterizer(dot, 2, Path::curveTables);
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) lit += isLit(image, x, y);
    EXPECT_EQ(lit, 4);
    for (platform::Point q :
         {platform::Point{29, 39}, platform::Point{30, 39}, platform::Point{29, 40}, platform::Point{30, 40}})
        EXPECT_TRUE(isLit(image, q.x, q.y));
    // The thin pen lights the point itself, which the dot covers.
    EXPECT_TRUE(isLit(paintedByRasterizer(dot, 1, Path::curveTables), 30, 40));
}

TEST(LineRasterizer, WideFootprintIsEveryPixelCentreCloserThanOne) {
    // Every pixel, against the exact rule; steep, long and far segments leave the shape table.
    std::mt19937 rng(13);
    for (Path path : allPaths)
        for (Spread spread : allSpreads) {
            for (int trial = 0; trial < 300; ++trial) {
                std::vector<platform::Point> p = randomPolyline(rng, spread);
                if (trial % 3 == 0) p.push_back({p.back().x + 3, p.back().y + 300});  // steeper than any shape
                if (allCoincide(p)) continue;
                const TestPicture actual = paintedByRasterizer(p, 2, path);
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        bool inside = false;
                        for (std::size_t k = 0; k + 1 < p.size() && !inside; ++k) {
                            inside = p[k] != p[k + 1] && raster::insideWideFootprint(p[k], p[k + 1], x, y);
                        }
                        ASSERT_EQ(isLit(actual, x, y), inside) << "trial " << trial << " pixel " << x << "," << y;
                    }
            }
        }
    // The rule itself, against distances that are clearly in or out.
    for (int trial = 0; trial < 100000; ++trial) {
        const platform::Point a{static_cast<int>(rng() % 41) - 20, static_cast<int>(rng() % 41) - 20};
        const platform::Point b{static_cast<int>(rng() % 41) - 20, static_cast<int>(rng() % 41) - 20};
        const int x = static_cast<int>(rng() % 45) - 22, y = static_cast<int>(rng() % 45) - 22;
        const double d = distanceToPolyline({a, b}, x + 0.5, y + 0.5);
        if (std::fabs(d - 1.0) > 1e-9) {
            ASSERT_EQ(raster::insideWideFootprint(a, b, x, y), d < 1.0) << trial;
        }
    }
}

TEST(LineRasterizer, TheWideBlackPenErasesEveryCurveDrawnOnTheSamePoints) {
    std::mt19937 rng(14);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(W) * H);
    for (Path path : allPaths)
        for (Spread spread : allSpreads) {
            const raster::PixelTarget t{pixels.data(), W, W, H, path == Path::curveTables ? offsetsFor(W) : nullptr};
            for (int trial = 0; trial < 3000; ++trial) {
                const std::vector<platform::Point> p = randomPolyline(rng, spread);
                const int n = static_cast<int>(p.size());
                for (int width : {1, 2}) {
                    std::fill(pixels.begin(), pixels.end(), blackPixel);
                    if (width == 1) {
                        raster::rasterizeThinSegments(t, p.data(), n, white);
                    } else {
                        raster::rasterizeWidePolyline(t, p.data(), n, white);
                    }
                    raster::rasterizeWidePolyline(t, p.data(), n, blackPixel);
                    const auto left = std::find(pixels.begin(), pixels.end(), white);
                    ASSERT_TRUE(left == pixels.end())
                        << "width " << width << " trial " << trial << " pixel " << (left - pixels.begin()) % W << ","
                        << (left - pixels.begin()) / W;
                }
            }
        }
}

// The recorder of what the drawing reads and writes (the benchmarks' working-set count): the
// pixels are those drawn without it; a curve drawn from the step tables reports reads, and every
// pixel it lit lies in a line it reported written; a polyline drawn segment by segment with the
// one-pixel pen reads no table.
struct Recorded final : raster::TableReadRecorder {
    void read(const void*, std::size_t bytes) override { readBytes += bytes; }
    void write(const void* at, std::size_t bytes) override {
        const auto first = reinterpret_cast<std::uintptr_t>(at);
        for (std::uintptr_t line = first / 64; line <= (first + bytes - 1) / 64; ++line) lines.push_back(line);
    }
    std::size_t readBytes = 0;
    std::vector<std::uintptr_t> lines;
};

TEST(LineRasterizer, RecordingTheTablesReadDrawsTheSamePixelsAndReportsTheLinesWritten) {
    std::mt19937 rng(27);
    for (Path path : allPaths)
        for (Spread spread : allSpreads)
            for (int trial = 0; trial < 300; ++trial) {
                const std::vector<platform::Point> p = randomPolyline(rng, spread);
                for (int width : {1, 2}) {
                    SCOPED_TRACE(::testing::Message() << "width " << width << " trial " << trial);
                    const TestPicture plain = paintedByRasterizer(p, width, path);
                    Recorded recorded;
                    raster::recordTableReads(&recorded);
                    const TestPicture picture = paintedByRasterizer(p, width, path);
                    raster::recordTableReads(nullptr);
                    ASSERT_EQ(picture.pixels, plain.pixels);
                    if (width == 1 && path == Path::segments) {
                        EXPECT_EQ(recorded.readBytes, 0u);
                    }
                    if (path != Path::curveTables || spread != Spread::curveSteps) continue;
                    EXPECT_GT(recorded.readBytes, 0u);
                    std::sort(recorded.lines.begin(), recorded.lines.end());
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) {
                            if (!picture.lit(x, y)) continue;
                            const auto line = reinterpret_cast<std::uintptr_t>(&picture.pixels[y * W + x]) / 64;
                            ASSERT_TRUE(std::binary_search(recorded.lines.begin(), recorded.lines.end(), line))
                                << "pixel " << x << "," << y;
                        }
                }
            }
}

// The box and the curve-step test, two points at a time, against one point at a time: every
// length from 1 to 12 points (odd and even, the pairs and the one left over), a step at each
// edge of what counts as a curve's placed at every position, and wrapping coordinates.
TEST(LineRasterizer, MeasuresEveryPolylineAsOnePointAtATime) {
    auto reference = [](const std::vector<platform::Point>& p) {
        raster::PolylineExtent e{p[0].x, p[0].y, p[0].x, p[0].y, p.size() >= 2};
        for (std::size_t k = 1; k < p.size(); ++k) {
            e.left = std::min(e.left, p[k].x);
            e.right = std::max(e.right, p[k].x);
            e.top = std::min(e.top, p[k].y);
            e.bottom = std::max(e.bottom, p[k].y);
            const long long dx = static_cast<long long>(p[k].x) - p[k - 1].x;
            const long long dy = static_cast<long long>(p[k].y) - p[k - 1].y;
            if (dx != 2 || dy < -127 || dy > 127) e.curveSteps = false;
        }
        return e;
    };
    struct Step {
        int dx, dy;
        bool curve;
    };
    const Step edges[] = {{2, 127, true}, {2, -127, true},     {2, 128, false},    {2, -128, false},
                          {1, 0, false},  {3, 0, false},       {-2, 0, false},     {0, 0, false},
                          {2, 0, true},   {2, 1 << 30, false}, {1 << 31, 0, false}};
    std::mt19937 rng(9);
    for (int n = 1; n <= 12; ++n)
        for (const Step& edge : edges)
            for (int at = 1; at < std::max(n, 2); ++at) {
                std::vector<platform::Point> p(n);
                p[0] = {static_cast<int>(rng() % 400) - 200, static_cast<int>(rng() % 400) - 200};
                for (int k = 1; k < n; ++k) {
                    const int dy = static_cast<int>(rng() % 255) - 127;
                    p[k] = k == at ? platform::Point{static_cast<int>(static_cast<unsigned>(p[k - 1].x) + edge.dx),
                                                     static_cast<int>(static_cast<unsigned>(p[k - 1].y) + edge.dy)}
                                   : platform::Point{p[k - 1].x + 2, p[k - 1].y + dy};
                }
                SCOPED_TRACE(::testing::Message()
                             << n << " points, step " << edge.dx << "," << edge.dy << " at " << at);
                const raster::PolylineExtent want = reference(p), got = raster::measurePolyline(p.data(), n);
                EXPECT_EQ(got.curveSteps, want.curveSteps);
                if (n >= 2 && at < n) {
                    EXPECT_EQ(got.curveSteps, edge.curve);
                }
                EXPECT_EQ(got.left, want.left);
                EXPECT_EQ(got.top, want.top);
                EXPECT_EQ(got.right, want.right);
                EXPECT_EQ(got.bottom, want.bottom);
            }
    for (Spread spread : allSpreads)
        for (int trial = 0; trial < 200; ++trial) {
            const std::vector<platform::Point> p = randomPolyline(rng, spread);
            const raster::PolylineExtent want = reference(p),
                                         got = raster::measurePolyline(p.data(), static_cast<int>(p.size()));
            ASSERT_EQ(got.curveSteps, want.curveSteps) << trial;
            ASSERT_EQ((platform::Rect{got.left, got.top, got.right, got.bottom}),
                      (platform::Rect{want.left, want.top, want.right, want.bottom}))
                << trial;
        }
}

// Through the canvas: its polylines are the rasterizer's at every ratio.
TEST(LineRasterizer, CanvasDrawsItsPolylinesWithTheRasterizerAtEveryRatio) {
    // At ratio 1 the scale-1 rasterizer, above it the scaled one: never the painter, whose
    // footprint at a ratio above 1 leaves device pixels of the eraser's path half drawn.
    std::mt19937 rng(15);
    for (double ratio : {1.0, 1.5, 2.0}) {
        for (int width : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "ratio " << ratio << " width " << width);
            raster::Canvas dc(W, H, ratio);
            raster::Pen pen = raster::createPen(width, platform::rgb(255, 255, 255));
            dc.selectPen(pen);
            const int eighths = static_cast<int>(ratio * 8);
            TestPicture expected(W * eighths / 8, H * eighths / 8);
            const raster::PixelTarget t = expected.target();
            // Enough curve steps to meet most step shapes, both ways up.
            for (int trial = 0; trial < 400; ++trial) {
                const std::vector<platform::Point> p =
                    randomPolyline(rng, trial % 4 ? Spread::curveSteps : Spread::acrossEdges);
                dc.polyline(p.data(), static_cast<int>(p.size()));
                const int n = static_cast<int>(p.size());
                if (ratio != 1.0) {
                    raster::rasterizeScaledPolyline(t, p.data(), n, white, width, eighths);
                } else if (width == 1) {
                    raster::rasterizeThinSegments(t, p.data(), n, white);
                } else {
                    raster::rasterizeWidePolyline(t, p.data(), n, white);
                }
            }
            std::lock_guard<std::mutex> lock(dc.mutex());
            EXPECT_TRUE(raster::sameColours(dc.pixels(), expected));
            raster::deletePen(pen);
        }
    }
}

}  // namespace
}  // namespace mv
