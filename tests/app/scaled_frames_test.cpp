// Every Demonstration's picture at a layout scale other than 1, drawn with the curves' steps
// taken from their tables and the other lines row by row, is pixel for pixel the picture drawn
// by testing every pixel near a segment on its own: both are only faster ways to the same
// footprints.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/headless_runner.h"
#include "platform/layout_scale.h"
#include "raster/canvas.h"
#include "raster/scaled_line_rasterizer.h"
#include "resources/templates.h"
#include "run/demonstration.h"
#include "support/test_demonstration.h"

namespace mv {
namespace {

using platform::Size;
using raster::Canvas;

class ScaledFrames : public ::testing::Test {
protected:
    void SetUp() override { platform::setLayoutDialogs(resources::programResources().dialogs); }
    void TearDown() override { raster::drawScaledPixelByPixel(false); }
};

std::vector<std::uint32_t> pictureAfterFrames(const run::Demonstration& demo, int eighths, bool pixelByPixel) {
    raster::drawScaledPixelByPixel(pixelByPixel);
    const Size layout = platform::layoutExtent();
    Canvas dc(layout.cx, layout.cy);
    dc.resizeScaled(layout.cx, layout.cy, eighths, 1.0);
    app::HeadlessRun run;
    run.stopAfterFrame = 12;
    EXPECT_TRUE(app::runHeadless(demo, dc, run).ok);
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    dc.copyPixels(pixels, &w, &h);
    return pixels;
}

TEST_F(ScaledFrames, PicturesAreThePixelsOfTheExactFootprints) {
    // The quarter scales, and the odd eighths between them (where every phase of a device pixel
    // occurs and the samples move off the quarter positions).
    for (int e : {2, 4, 6, 10, 12, 14, 16, 18, 20, 22, 24, 1, 3, 5, 7, 9, 11, 13, 15, 17, 23}) {
        for (const run::Demonstration* demo : test::programDemonstrations()) {
            SCOPED_TRACE(::testing::Message() << demo->renderName << " at " << e << " eighths");
            const std::vector<std::uint32_t> exact = pictureAfterFrames(*demo, e, true);
            const std::vector<std::uint32_t> tabled = pictureAfterFrames(*demo, e, false);
            ASSERT_EQ(tabled.size(), exact.size());
            std::size_t drawn = 0, differing = 0, first = exact.size();
            for (std::size_t k = 0; k < exact.size(); ++k) {
                drawn += (exact[k] & 0xFFFFFFu) != 0;
                if (tabled[k] != exact[k]) {
                    ++differing;
                    first = std::min(first, k);
                }
            }
            EXPECT_GT(drawn, e == 1 ? 500u : 1000u);  // a picture was drawn at all (at 1/8 a small one)
            EXPECT_EQ(differing, 0u) << "first at pixel " << first;
        }
    }
}

}  // namespace
}  // namespace mv
