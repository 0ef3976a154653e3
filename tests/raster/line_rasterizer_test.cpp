// The curves' own line rasterizer against the toolkit's painter, on the same polylines:
//   width 1: the very pixels the painter lights when it draws the segments one by one;
//   width 2: the same pixels except where a pixel's centre lies within a hair of the round
//            pen's edge (distance to the polyline within 0.02 of 1, or 0.1 for segments
//            reaching thousands of pixels beyond the picture, where the painter's own precision
//            drops), and the round dot of a polyline
//            whose points all coincide, which the painter leaves out;
// and the property the segmented redraw relies on: the two-pixel black pen over the same points
// removes every pixel of a one- or two-pixel curve.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <memory>
#include <vector>

#include "raster/canvas.h"
#include "desktop/qt_text_renderer.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_line_rasterizer.h"

namespace mv {
namespace {

constexpr int W = 160, H = 120;
constexpr std::uint32_t white = 0xFFFFFFFFu, blackPixel = 0xFF000000u;

// Kinds of random polylines: the curves' 2-pixel steps, wide steps, points around and across
// the picture's edges, long segments far beyond it, and points piled on a few pixels.
enum class Spread { curveSteps, wideSteps, acrossEdges, farBeyond, piled };

std::vector<platform::Point> randomPolyline(std::mt19937& rng, Spread spread) {
    const int n = 2 + static_cast<int>(rng() % 9);
    std::vector<platform::Point> p(n);
    auto uniform = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    for (int k = 0; k < n; ++k) {
        switch (spread) {
            case Spread::curveSteps: p[k] = {20 + 2 * k, uniform(1, H - 1)}; break;
            case Spread::wideSteps: p[k] = {uniform(0, 12) + 12 * k, uniform(5, H - 5)}; break;
            case Spread::acrossEdges: p[k] = {uniform(-40, W + 40), uniform(-40, H + 40)}; break;
            case Spread::farBeyond: p[k] = {uniform(-5000, 5000), uniform(-5000, 5000)}; break;
            case Spread::piled: p[k] = {uniform(70, 73), uniform(50, 53)}; break;
        }
    }
    return p;
}

QImage blank() {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The two ways a polyline is drawn: the moving curves from the step tables of a picture that
// keeps them (as the canvas does), or every polyline segment by segment.
enum class Path { curveTables, segments };
const Path allPaths[] = {Path::curveTables, Path::segments};

struct OffsetsDeleter {
    void operator()(raster::CurveStepOffsets* o) const { raster::deleteCurveStepOffsets(o); }
};
// Every picture here has the same stride, so one table serves them all.
raster::CurveStepOffsets* offsetsFor(int stride) {
    static const int keptStride = stride;
    static std::unique_ptr<raster::CurveStepOffsets, OffsetsDeleter> offsets(raster::createCurveStepOffsets(stride));
    EXPECT_EQ(stride, keptStride) << "a table for another stride would leave the curve path unused";
    return offsets.get();
}

raster::PixelTarget targetOf(QImage& image, Path path = Path::curveTables) {
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    return raster::PixelTarget{reinterpret_cast<std::uint32_t*>(image.bits()), stride, image.width(), image.height(),
                                 path == Path::curveTables ? offsetsFor(stride) : nullptr};
}

QPen painterPen(int width) {
    QPen pen(QColor(255, 255, 255));
    pen.setWidth(width);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QImage paintedByPainter(const std::vector<platform::Point>& p, int width) {
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(painterPen(width));
    if (width == 1) {
        for (std::size_t k = 0; k + 1 < p.size(); ++k) painter.drawLine(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y);
    } else {
        painter.drawPolyline(reinterpret_cast<const QPoint*>(p.data()), static_cast<int>(p.size()));
    }
    return image;
}

QImage paintedByRasterizer(const std::vector<platform::Point>& p, int width, Path path) {
    QImage image = blank();
    const raster::PixelTarget t = targetOf(image, path);
    if (width == 1) {
        raster::rasterizeThinSegments(t, p.data(), static_cast<int>(p.size()), white);
    } else {
        raster::rasterizeWidePolyline(t, p.data(), static_cast<int>(p.size()), white);
    }
    return image;
}

bool isLit(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) != 0; }

double distanceToPolyline(const std::vector<platform::Point>& p, double cx, double cy) {
    double best = INFINITY;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const double x0 = p[k].x, y0 = p[k].y, dx = p[k + 1].x - x0, dy = p[k + 1].y - y0;
        const double length2 = dx * dx + dy * dy;
        const double s = length2 > 0 ? std::clamp(((cx - x0) * dx + (cy - y0) * dy) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x0 + s * dx - cx, y0 + s * dy - cy));
    }
    return best;
}

bool allCoincide(const std::vector<platform::Point>& p) {
    return std::all_of(p.begin(), p.end(), [&](platform::Point q) { return q == p[0]; });
}

const Spread allSpreads[] = {Spread::curveSteps, Spread::wideSteps, Spread::acrossEdges, Spread::farBeyond,
                             Spread::piled};

TEST(LineRasterizer, ThinLinesAreThePaintersPixelForPixel) {
  for (Path path : allPaths) {
    SCOPED_TRACE(path == Path::curveTables ? "curve tables" : "segments");
    std::mt19937 rng(11);
    long lit = 0;
    for (Spread spread : allSpreads) {
        for (int trial = 0; trial < 600; ++trial) {
            const std::vector<platform::Point> p = randomPolyline(rng, spread);
            const QImage expected = paintedByPainter(p, 1);
            const QImage actual = paintedByRasterizer(p, 1, path);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    lit += isLit(expected, x, y);
                    ASSERT_EQ(isLit(actual, x, y), isLit(expected, x, y))
                        << "spread " << static_cast<int>(spread) << " trial " << trial << " pixel " << x << "," << y;
                }
        }
    }
    EXPECT_GT(lit, 100000);  // the cases do draw, mostly inside the picture
  }
}

TEST(LineRasterizer, WideLinesDifferFromThePainterOnlyAtThePensEdge) {
  for (Path path : allPaths) {
    SCOPED_TRACE(path == Path::curveTables ? "curve tables" : "segments");
    std::mt19937 rng(12);
    for (Spread spread : allSpreads) {
        SCOPED_TRACE(static_cast<int>(spread));
        const double tolerance = spread == Spread::farBeyond ? 0.1 : 0.02;
        long lit = 0, differing = 0;
        double worst = 0;
        for (int trial = 0; trial < 600; ++trial) {
            const std::vector<platform::Point> p = randomPolyline(rng, spread);
            if (allCoincide(p)) continue;  // see below
            const QImage expected = paintedByPainter(p, 2);
            const QImage actual = paintedByRasterizer(p, 2, path);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    lit += isLit(expected, x, y);
                    if (isLit(actual, x, y) == isLit(expected, x, y)) continue;
                    ++differing;
                    const double edge = std::fabs(distanceToPolyline(p, x + 0.5, y + 0.5) - 1.0);
                    worst = std::max(worst, edge);
                    ASSERT_LE(edge, tolerance) << "trial " << trial << " pixel " << x << "," << y;
                }
        }
        // Such pixels are rare, except where the painter itself loses precision far outside.
        if (spread != Spread::farBeyond) {
            EXPECT_LT(differing * 200, lit) << "worst distance from the edge " << worst;
        }
    }
  }
}

TEST(LineRasterizer, AWidePolylineOnOnePointLeavesThePensDot) {
    const std::vector<platform::Point> dot = {{30, 40}, {30, 40}, {30, 40}};
    const QImage image = paintedByRasterizer(dot, 2, Path::curveTables);
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) lit += isLit(image, x, y);
    EXPECT_EQ(lit, 4);
    for (platform::Point q : {platform::Point{29, 39}, platform::Point{30, 39}, platform::Point{29, 40}, platform::Point{30, 40}}) EXPECT_TRUE(isLit(image, q.x, q.y));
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
            const QImage actual = paintedByRasterizer(p, 2, path);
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
                ASSERT_TRUE(left == pixels.end()) << "width " << width << " trial " << trial << " pixel "
                                                  << (left - pixels.begin()) % W << "," << (left - pixels.begin()) / W;
            }
        }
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
            const int quarters = static_cast<int>(ratio * 4);
            QImage expected(W * quarters / 4, H * quarters / 4, QImage::Format_RGB32);
            expected.fill(Qt::black);
            const raster::PixelTarget t{reinterpret_cast<std::uint32_t*>(expected.bits()),
                                          static_cast<int>(expected.bytesPerLine() / 4), expected.width(),
                                          expected.height()};
            // Enough curve steps to meet most step shapes, both ways up.
            for (int trial = 0; trial < 400; ++trial) {
                const std::vector<platform::Point> p = randomPolyline(rng, trial % 4 ? Spread::curveSteps : Spread::acrossEdges);
                dc.polyline(p.data(), static_cast<int>(p.size()));
                const int n = static_cast<int>(p.size());
                if (ratio != 1.0) {
                    raster::rasterizeScaledPolyline(t, p.data(), n, white, width, quarters);
                } else if (width == 1) {
                    raster::rasterizeThinSegments(t, p.data(), n, white);
                } else {
                    raster::rasterizeWidePolyline(t, p.data(), n, white);
                }
            }
            std::lock_guard<std::mutex> lock(dc.mutex());
            EXPECT_TRUE(desktop::canvasImage(dc) == expected);
            raster::deletePen(pen);
        }
    }
}

}  // namespace
}  // namespace mv
