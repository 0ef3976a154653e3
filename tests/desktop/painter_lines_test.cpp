// The curves' own line rasterizer against the toolkit's painter, on the same polylines:
//   width 1: the very pixels the painter lights when it draws the segments one by one;
//   width 2: the same pixels except where a pixel's centre lies within a hair of the round
//            pen's edge (distance to the polyline within 0.02 of 1, or 0.1 for segments
//            reaching thousands of pixels beyond the picture, where the painter's own precision
//            drops); a polyline whose points all coincide, whose round dot the painter leaves
//            out, is left out here.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "../raster/test_polylines.h"
#include "raster/line_rasterizer.h"

namespace mv {
namespace {

using namespace test_polylines;

QImage blank() {
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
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

TEST(PainterLines, ThinLinesAreThePaintersPixelForPixel) {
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
                            << "spread " << static_cast<int>(spread) << " trial " << trial << " pixel " << x << ","
                            << y;
                    }
            }
        }
        EXPECT_GT(lit, 100000);  // the cases do draw, mostly inside the picture
    }
}

TEST(PainterLines, WideLinesDifferFromThePainterOnlyAtThePensEdge) {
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

}  // namespace
}  // namespace mv
