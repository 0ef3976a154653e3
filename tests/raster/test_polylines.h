// The random polylines the line rasterizer is tried on, shared by its own tests and by those that
// hold it against the toolkit's painter (tests/desktop/painter_lines_test.cpp).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "raster/line_rasterizer.h"

namespace mv::test_polylines {

constexpr int W = 160, H = 120;
constexpr std::uint32_t white = 0xFFFFFFFFu, blackPixel = 0xFF000000u;

// Kinds of random polylines: the curves' 2-pixel steps, wide steps, points around and across
// the picture's edges, long segments far beyond it, and points piled on a few pixels.
enum class Spread { curveSteps, wideSteps, acrossEdges, farBeyond, piled };
inline constexpr Spread allSpreads[] = {Spread::curveSteps, Spread::wideSteps, Spread::acrossEdges, Spread::farBeyond,
                                        Spread::piled};

inline std::vector<platform::Point> randomPolyline(std::mt19937& rng, Spread spread) {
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

// The two ways a polyline is drawn: the moving curves from the step tables of a picture that
// keeps them (as the canvas does), or every polyline segment by segment.
enum class Path { curveTables, segments };
inline constexpr Path allPaths[] = {Path::curveTables, Path::segments};

struct OffsetsDeleter {
    void operator()(raster::CurveStepOffsets* o) const { raster::deleteCurveStepOffsets(o); }
};
// Every picture here has the same stride, so one table serves them all.
inline raster::CurveStepOffsets* offsetsFor(int stride) {
    static const int keptStride = stride;
    static std::unique_ptr<raster::CurveStepOffsets, OffsetsDeleter> offsets(raster::createCurveStepOffsets(stride));
    EXPECT_EQ(stride, keptStride) << "a table for another stride would leave the curve path unused";
    return offsets.get();
}

inline double distanceToPolyline(const std::vector<platform::Point>& p, double cx, double cy) {
    double best = INFINITY;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const double x0 = p[k].x, y0 = p[k].y, dx = p[k + 1].x - x0, dy = p[k + 1].y - y0;
        const double length2 = dx * dx + dy * dy;
        const double s = length2 > 0 ? std::clamp(((cx - x0) * dx + (cy - y0) * dy) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x0 + s * dx - cx, y0 + s * dy - cy));
    }
    return best;
}

inline bool allCoincide(const std::vector<platform::Point>& p) {
    return std::all_of(p.begin(), p.end(), [&](platform::Point q) { return q == p[0]; });
}

}  // namespace mv::test_polylines
