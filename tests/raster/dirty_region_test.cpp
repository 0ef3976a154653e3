// The region a frame hands over: at most eight rectangles that together cover everything drawn,
// far less than the box around it when the drawing lies in separate bands.
#include "raster/dirty_region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "raster/canvas.h"

namespace mv {
namespace {

constexpr int side = 96;

bool covered(const raster::DirtyRegion& region, int x, int y) {
    for (const platform::Rect& r : region)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

long long pixelsCovered(const raster::DirtyRegion& region) {
    long long n = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) n += covered(region, x, y);
    return n;
}

TEST(DirtyRegion, CoversEveryAddedPixelWithAtMostEightRectangles) {
    std::mt19937 rng(8);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        raster::DirtyRegion region;
        std::vector<bool> added(static_cast<std::size_t>(side) * side, false);
        const int count = 1 + static_cast<int>(rng() % 60);
        for (int k = 0; k < count; ++k) {
            const int x = static_cast<int>(rng() % side), y = static_cast<int>(rng() % side);
            const int w = static_cast<int>(rng() % 20), h = static_cast<int>(rng() % 20);  // 0: empty
            const platform::Rect r{x, y, std::min(x + w, side), std::min(y + h, side)};
            region.add(r);
            for (int py = r.top; py < r.bottom; ++py)
                for (int px = r.left; px < r.right; ++px) added[py * side + px] = true;
            ASSERT_LE(region.size(), raster::DirtyRegion::capacity);
        }
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (added[y * side + x]) {
                    ASSERT_TRUE(covered(region, x, y)) << x << "," << y;
                }
        // The area counts each pixel once, however the rectangles overlap; the box holds them all.
        EXPECT_EQ(region.area(), pixelsCovered(region));
        const platform::Rect box = region.bounds();
        for (const platform::Rect& r : region) {
            EXPECT_TRUE(r.left >= box.left && r.top >= box.top && r.right <= box.right && r.bottom <= box.bottom);
        }
    }
}

TEST(DirtyRegion, EmptyAndContainedRectanglesAddNothing) {
    raster::DirtyRegion region;
    EXPECT_TRUE(region.empty());
    EXPECT_EQ(region.bounds(), (platform::Rect{0, 0, 0, 0}));
    EXPECT_EQ(region.area(), 0);
    for (const platform::Rect& r : {platform::Rect{5, 5, 5, 9}, platform::Rect{5, 5, 9, 5}, platform::Rect{9, 9, 5, 5}})
        region.add(r);
    EXPECT_TRUE(region.empty());
    region.add(platform::Rect{10, 10, 40, 30});
    region.add(platform::Rect{12, 11, 20, 29});
    region.add(platform::Rect{10, 10, 40, 30});
    ASSERT_EQ(region.size(), 1);
    EXPECT_EQ(region[0], (platform::Rect{10, 10, 40, 30}));
    region.clear();
    EXPECT_TRUE(region.empty());
}

// Two curves redrawn segment by segment, 16 pixels a segment, one near the top and one near the
// bottom of a 600-pixel-wide picture: two bands, not the box around both.
TEST(DirtyRegion, CurvesFarApartStayApart) {
    raster::DirtyRegion region;
    for (int x = 50; x < 650; x += 16) {
        region.add(platform::Rect{x - 2, 100 + (x / 16) % 5, x + 19, 130 + (x / 16) % 7});
        region.add(platform::Rect{x - 2, 400 + (x / 16) % 3, x + 19, 420 + (x / 16) % 4});
    }
    EXPECT_LE(region.size(), raster::DirtyRegion::capacity);
    const platform::Rect box = region.bounds();
    EXPECT_EQ(box, (platform::Rect{48, 100, 661, 423}));
    const long long bands = 613LL * 36 + 613LL * 23;
    EXPECT_LE(region.area(), bands);
    EXPECT_LT(region.area() * 4, static_cast<long long>(box.right - box.left) * (box.bottom - box.top));
}

// The merge rule spelled out plainly, with every area multiplied out again: the rectangles, and
// their order, must be exactly these after every add, since what is presented (and the tests of
// the frames' dirty rectangles) follows from them. Random boxes of every size, boxes inside
// others, ties between equal wastes, and curve-like runs of strokes along bands.
TEST(DirtyRegion, MergesExactlyAsThePlainRuleDoes) {
    struct Plain {
        std::vector<platform::Rect> rects;
        static long long area(const platform::Rect& r) {
            return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
        }
        void add(const platform::Rect& r) {
            if (r.left >= r.right || r.top >= r.bottom) return;
            int best = -1;
            long long bestWaste = 0;
            for (int k = 0; k < static_cast<int>(rects.size()); ++k) {
                const platform::Rect& q = rects[k];
                if (q.left <= r.left && q.top <= r.top && q.right >= r.right && q.bottom >= r.bottom) return;
                const platform::Rect u{std::min(q.left, r.left), std::min(q.top, r.top), std::max(q.right, r.right),
                                       std::max(q.bottom, r.bottom)};
                const long long waste = area(u) - area(q) - area(r);
                if (best < 0 || waste < bestWaste) {
                    bestWaste = waste;
                    best = k;
                }
            }
            if (rects.size() < raster::DirtyRegion::capacity && (best < 0 || bestWaste > 4 * area(r))) {
                rects.push_back(r);
                return;
            }
            platform::Rect& q = rects[best];
            q = platform::Rect{std::min(q.left, r.left), std::min(q.top, r.top), std::max(q.right, r.right),
                               std::max(q.bottom, r.bottom)};
        }
    };
    // Rectangles thousands of pixels across, whose boxes' areas lie beyond single precision: with
    // them worked out in it, the 37th would join another rectangle than the rule says.
    const platform::Rect large[] = {
        {3693, -2302, 4036, 1359},    {3507, 5520, 4383, 6908},    {1799, -4900, 1894, -1644},
        {-1822, -5064, -1444, 33},    {-4946, 1198, -601, 4854},   {4422, 1163, 8675, 2471},
        {2334, 2405, 4490, 5982},     {-4527, 5952, -2435, 8708},  {4973, 1065, 5369, 2956},
        {-2361, 4942, 2482, 9754},    {1175, 4227, 1370, 6385},    {3398, -3698, 8691, -3466},
        {3727, -1416, 5053, 906},     {-2321, 2681, 3441, 6845},   {2133, -3325, 2626, -3064},
        {-1135, 1349, 2704, 6675},    {-5178, 2272, 781, 4792},    {-4485, 2106, 728, 2540},
        {-4664, -2852, -3156, -1030}, {-3330, -1993, -2690, -532}, {-1367, -453, 3781, -48},
        {-2131, -487, 500, -115},     {3500, -3405, 4483, 1770},   {-500, -5993, 174, -1541},
        {3910, -5659, 6489, -522},    {2398, -831, 4160, 5047},    {-5006, 3116, -547, 4875},
        {1088, 800, 2646, 3588},      {2162, 749, 2741, 2191},     {-1279, 2223, -253, 7700},
        {-904, -4873, 4170, -4162},   {2814, 4458, 3334, 10226},   {-1429, -4892, 3744, 323},
        {-1865, -4988, 3449, -3642},  {-1952, 493, 1103, 858},     {-5335, 197, -1754, 5804},
        {5104, 4539, 6803, 7898}};
    {
        raster::DirtyRegion region;
        Plain plain;
        for (const platform::Rect& r : large) {
            region.add(r);
            plain.add(r);
        }
        ASSERT_EQ(region.size(), static_cast<int>(plain.rects.size()));
        for (int j = 0; j < region.size(); ++j) EXPECT_EQ(region[j], plain.rects[j]);
    }
    std::mt19937 rng(540);
    auto uniform = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)); };
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        raster::DirtyRegion region;
        Plain plain;
        const int kind = round % 5;
        for (int k = 0; k < 80; ++k) {
            platform::Rect r{};
            if (kind == 0) {  // anywhere, any size, some empty
                const int x = uniform(-20, 600), y = uniform(-20, 400);
                r = platform::Rect{x, y, x + uniform(0, 300), y + uniform(0, 200)};
            } else if (kind == 1) {  // on a coarse grid: many equal areas, so ties
                const int x = 10 * uniform(0, 8), y = 10 * uniform(0, 8);
                r = platform::Rect{x, y, x + 10 * uniform(1, 3), y + 10 * uniform(1, 3)};
            } else if (kind == 2 && !plain.rects.empty()) {  // inside, or just over the edge of, one already there
                const platform::Rect& q = plain.rects[rng() % plain.rects.size()];
                const int over = uniform(0, 1);
                r = platform::Rect{uniform(q.left, q.right - 1), uniform(q.top, q.bottom - 1), q.right + over,
                                   q.bottom};
            } else if (kind == 4) {  // large, and now and then far out
                if (k == 40) {
                    region.clear();
                    plain.rects.clear();
                }
                const int reach = rng() % 8 == 0 ? 3'000'000 : 6000;
                const int x = uniform(-reach, reach), y = uniform(-reach, reach);
                r = platform::Rect{x, y, x + uniform(1, 6000), y + uniform(1, 6000)};
            } else {  // strokes along up to four bands, left to right
                const int band = uniform(0, 3), x = 8 * (k / 4) + 20;
                const int y = 60 + 100 * band + uniform(-30, 30);
                r = platform::Rect{x - 2, y - uniform(2, 40), x + 19, y + uniform(2, 40)};
            }
            region.add(r);
            plain.add(r);
            ASSERT_EQ(region.size(), static_cast<int>(plain.rects.size())) << "after add " << k;
            for (int j = 0; j < region.size(); ++j) ASSERT_EQ(region[j], plain.rects[j]) << "after add " << k;
        }
    }
}

TEST(DirtyRegion, TheCanvasHandsOverWhatItDrewAndThenNothing) {
    raster::Canvas dc(400, 300);
    (void)dc.takeDirtyRegion();
    EXPECT_TRUE(dc.takeDirtyRegion().empty());
    raster::Pen pen = raster::createPen(2, platform::rgb(255, 0, 0));
    raster::Brush brush = raster::createBrush(platform::rgb(0, 255, 0));
    dc.selectPen(pen);
    const platform::Point top[] = {{20, 20}, {380, 30}};
    const platform::Point bottom[] = {{20, 270}, {380, 260}};
    dc.polyline(top, 2);
    dc.polyline(bottom, 2);
    dc.fillRect(platform::Rect{190, 140, 200, 150}, brush);
    const raster::DirtyRegion drawn = dc.takeDirtyRegion();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (!(dc.pixel(x, y) == platform::rgb(0, 0, 0))) {
                ASSERT_TRUE(covered(drawn, x, y)) << x << "," << y;
            }
    EXPECT_LT(drawn.area(), 400 * 300 / 4);
    EXPECT_TRUE(dc.takeDirtyRegion().empty());
    EXPECT_EQ(dc.takeDirtyRect(), (platform::Rect{0, 0, 0, 0}));
    raster::deletePen(pen);
    raster::deleteBrush(brush);
}

}  // namespace
}  // namespace mv
