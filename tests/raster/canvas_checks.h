// Checks on a canvas's own pixels shared by the raster tests and the desktop's text tests.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "raster/canvas.h"

namespace mv::raster {

// Every layout pixel of the picture, row by row.
inline std::vector<platform::Rgb> snapshot(const Canvas& c) {
    const platform::Rect r = c.clientRect();
    std::vector<platform::Rgb> v;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) v.push_back(c.pixel(x, y));
    return v;
}

// Each drawing on a fresh 200 x 120 canvas changes some pixels, every one of them inside the
// dirty rectangle it leaves.
inline void expectDirtyRectCoversEveryChange(std::span<const std::function<void(Canvas&)>> operations) {
    int index = 0;
    for (const auto& draw : operations) {
        SCOPED_TRACE(index++);
        Canvas dc(200, 120);
        (void)dc.takeDirtyRect();
        EXPECT_EQ(dc.takeDirtyRect(), (platform::Rect{0, 0, 0, 0}));
        const std::vector<platform::Rgb> before = snapshot(dc);
        draw(dc);
        const platform::Rect d = dc.takeDirtyRect();
        const std::vector<platform::Rgb> after = snapshot(dc);
        int changed = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x) {
                if (before[y * 200 + x] == after[y * 200 + x]) continue;
                ++changed;
                ASSERT_TRUE(x >= d.left && x < d.right && y >= d.top && y < d.bottom) << x << "," << y;
            }
        EXPECT_GT(changed, 0);
    }
}

}  // namespace mv::raster
