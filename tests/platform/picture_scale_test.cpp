// The picture's scale for a space: the largest step that fits both ways, never a step that would
// leave a device pixel of the picture outside.
#include "platform/picture_scale.h"

#include <gtest/gtest.h>

namespace mv::platform {
namespace {

constexpr Size picture{890, 730};

TEST(PictureScale, TheLargestStepThatFitsBothWays) {
    struct Case {
        Size space;
        int eighths;
    };
    const Case cases[] = {
        {{890, 730}, 8},     // the classic picture exactly
        {{889, 730}, 7},     // one device pixel short of it: 7/8 (778.75 by 638.75)
        {{3000, 730}, 8},    // the height decides
        {{890, 3000}, 8},    // the width decides
        {{1002, 822}, 9},    // 9/8: 1001.25 and 821.25 rounded up
        {{1001, 822}, 8},    //   one pixel short in width
        {{1002, 821}, 8},    //   one pixel short in height
        {{1113, 913}, 10},   // 1.25: 1112.5 and 912.5 rounded up
        {{1112, 913}, 9},    //   one pixel short in width: the eighth below
        {{1780, 1460}, 16},  // twice
        {{1779, 1460}, 15},  //   one pixel short: 15/8
        {{112, 92}, 1},      // 1/8: 111.25 and 91.25 rounded up
        {{100000, 100000}, maximumPictureScaleEighths},
        {{10, 10}, pictureScaleStepEighths},  // nothing fits: the smallest step
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pictureScaleEighths(picture, c.space), c.eighths) << c.space.cx << "x" << c.space.cy;
    }
}

TEST(PictureScale, EveryChosenScaleFitsAndTheNextDoesNot) {
    for (int w = 200; w <= 4000; w += 37) {
        for (int h = 200; h <= 2400; h += 53) {
            const Size space{w, h};
            const int e = pictureScaleEighths(picture, space);
            ASSERT_EQ(e % pictureScaleStepEighths, 0);
            if (e > pictureScaleStepEighths) {
                EXPECT_LE(scaledLengthEighths(picture.cx, e), w);
                EXPECT_LE(scaledLengthEighths(picture.cy, e), h);
            }
            const int next = e + pictureScaleStepEighths;
            if (next <= maximumPictureScaleEighths) {
                EXPECT_TRUE(scaledLengthEighths(picture.cx, next) > w || scaledLengthEighths(picture.cy, next) > h)
                    << w << "x" << h;
            }
        }
    }
}

}  // namespace
}  // namespace mv::platform
