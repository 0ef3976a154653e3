#include "web/page_copy_rectangles.h"

#include <gtest/gtest.h>

#include <vector>

namespace mv::web {
namespace {

using platform::Rect;

long long totalCost(const std::vector<Rect>& rects) {
    long long sum = 0;
    for (const Rect& r : rects) sum += pageCopyCost(r);
    return sum;
}

std::vector<Rect> joined(std::vector<Rect> rects) {
    rects.resize(static_cast<std::size_t>(joinForPageCopy(rects.data(), static_cast<int>(rects.size()))));
    return rects;
}

bool covered(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& r : rects) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

// Regions as frames hand them over: a Morse frame (two curves far apart, the potential, the time
// label), its two tall neighbours alone, and rectangles far apart or one inside another.
TEST(PageCopyRectangles, EveryDrawnPixelIsCopiedAndTheCopyNeverCostsMore) {
    const std::vector<std::vector<Rect>> regions = {
        {{50, 8, 87, 192},
         {82, 178, 103, 458},
         {98, 174, 119, 597},
         {114, 156, 247, 199},
         {242, 176, 655, 183},
         {594, 54, 631, 61},
         {82, 80, 199, 133},
         {194, 127, 655, 133}},
        {{82, 178, 103, 458}, {98, 174, 119, 597}},
        {{0, 0, 10, 10}, {1000, 700, 1010, 710}},
        {{100, 100, 400, 300}, {150, 150, 160, 160}},
        {{5, 5, 6, 6}},
        {},
    };
    for (std::size_t k = 0; k < regions.size(); ++k) {
        const std::vector<Rect>& drawn = regions[k];
        const std::vector<Rect> copied = joined(drawn);
        EXPECT_LE(copied.size(), drawn.size()) << "region " << k;
        EXPECT_LE(totalCost(copied), totalCost(drawn)) << "region " << k;
        for (const Rect& r : drawn) {
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x)
                    ASSERT_TRUE(covered(copied, x, y)) << "region " << k << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(PageCopyRectangles, JoinsTallNeighboursAndKeepsDistantRectanglesApart) {
    // Side by side and tall: one copy of their box (a few more pixels, 280 rows fewer).
    EXPECT_EQ(joined({{82, 178, 103, 458}, {98, 174, 119, 597}}), (std::vector<Rect>{{82, 174, 119, 597}}));
    // A rectangle inside another costs a call and its rows for nothing.
    EXPECT_EQ(joined({{100, 100, 400, 300}, {150, 150, 160, 160}}), (std::vector<Rect>{{100, 100, 400, 300}}));
    // Far apart, their box would copy a million pixels for two hundred.
    const std::vector<Rect> apart = {{0, 0, 10, 10}, {1000, 700, 1010, 710}};
    EXPECT_EQ(joined(apart), apart);
    // The Morse frame's two curves and the label between them stay apart: its rectangles join
    // into a few, not into their common box.
    const std::vector<Rect> morse = joined({{50, 8, 87, 192},
                                            {82, 178, 103, 458},
                                            {98, 174, 119, 597},
                                            {114, 156, 247, 199},
                                            {242, 176, 655, 183},
                                            {594, 54, 631, 61},
                                            {82, 80, 199, 133},
                                            {194, 127, 655, 133}});
    EXPECT_GT(morse.size(), 1u);
    EXPECT_LT(morse.size(), 8u);
}

}  // namespace
}  // namespace mv::web
