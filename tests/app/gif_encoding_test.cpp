// GIF frames store only the rectangle that changed, with the unchanged pixels transparent, and a
// decoder shows exactly the pictures given.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gif_encoding.h"
#include "gif_frames.h"

namespace mv {
namespace {

constexpr int width = 40, height = 30;
using Picture = std::vector<std::uint32_t>;

Picture blank() { return Picture(static_cast<std::size_t>(width) * height, 0xFF000000u); }

void put(Picture& p, int x, int y, std::uint32_t colour) { p[static_cast<std::size_t>(y) * width + x] = colour; }

// The whole stream of the given pictures, as the export writes it.
std::string encodeAll(const std::vector<Picture>& pictures, bool* approximated = nullptr) {
    std::vector<std::uint8_t> bytes, block;
    std::string error;
    EXPECT_TRUE(encodeGifHeader(width, height, bytes, error)) << error;
    GifFrameEncoder encoder;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        EXPECT_TRUE(
            encoder.encode(pictures[k].data(), k ? pictures[k - 1].data() : nullptr, width, height, 4, block, error))
            << error;
        if (approximated) *approximated = *approximated || encoder.approximated();
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    bytes.push_back(gifTrailer);
    return std::string(bytes.begin(), bytes.end());
}

TEST(GifEncoding, EachFrameStoresTheRectangleThatChangedAndDecodesToItsPicture) {
    std::vector<Picture> pictures(5, blank());
    put(pictures[0], 3, 4, 0xFF0FFF0Fu);  // frame 0 is whole
    pictures[1] = pictures[0];            // nothing changes
    pictures[2] = pictures[1];
    put(pictures[2], 39, 29, 0xFFDDDDDDu);  // one pixel, in the corner
    pictures[3] = pictures[2];
    put(pictures[3], 10, 5, 0xFFFF0000u);  // two pixels far apart
    put(pictures[3], 20, 15, 0xFF0000FFu);
    pictures[4] = pictures[3];
    put(pictures[4], 10, 5, 0xFF000000u);  // back to black, which is index 0's
    struct Expected {
        int left, top, width, height;
    } expected[] = {{0, 0, width, height}, {0, 0, 1, 1}, {39, 29, 1, 1}, {10, 5, 11, 11}, {10, 5, 1, 1}};
    const test::GifFrames gif = test::decodeGifFrames(encodeAll(pictures));
    ASSERT_TRUE(gif.ok) << gif.error;
    ASSERT_EQ(gif.pictures.size(), pictures.size());
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gif.pictures[k], pictures[k]);
        EXPECT_EQ(gif.left[k], expected[k].left);
        EXPECT_EQ(gif.top[k], expected[k].top);
        EXPECT_EQ(gif.frameWidth[k], expected[k].width);
        EXPECT_EQ(gif.frameHeight[k], expected[k].height);
        EXPECT_EQ(gif.delay[k], 4);  // an unchanged frame keeps its time on the screen too
    }
}

TEST(GifEncoding, ManyColoursStayExactUpToWhatATableHolds) {
    struct Case {
        int colours;  // distinct colours in the changed part of the second frame
        bool exact;
    } cases[] = {{255, true}, {256, false}, {600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours);
        std::vector<Picture> pictures(2, blank());
        for (int k = 0; k < c.colours; ++k) {
            put(pictures[1], k % width, k / width, 0xFF000000u | static_cast<std::uint32_t>(k + 1) * 0x010203u);
        }
        bool approximated = false;
        const test::GifFrames gif = test::decodeGifFrames(encodeAll(pictures, &approximated));
        ASSERT_TRUE(gif.ok) << gif.error;
        ASSERT_EQ(gif.pictures.size(), 2u);
        EXPECT_EQ(approximated, !c.exact);
        EXPECT_EQ(gif.pictures[1] == pictures[1], c.exact);
    }
}

}  // namespace
}  // namespace mv
