// The export's PNG files: indexed while the picture has at most 256 colours, RGB beyond, and
// always the exact picture when read back.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "png_encoding.h"

namespace mv {
namespace {

TEST(PngEncoding, ThePictureReadsBackExactlyIndexedUpTo256Colours) {
    struct Case {
        int width, height, colours;
        int colourType;  // 3 indexed, 2 RGB
    } cases[] = {{1, 1, 1, 3}, {37, 5, 2, 3}, {64, 64, 256, 3}, {64, 64, 257, 2}, {300, 7, 2100, 2}};
    PngEncoder encoder;  // one encoder for all: nothing carries over from one picture to the next
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.colours << " colours");
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.width) * c.height);
        for (std::size_t k = 0; k < pixels.size(); ++k) {
            // Runs of one colour as the pictures have them, and every colour at least once.
            const std::uint32_t colour = static_cast<std::uint32_t>(
                (k < static_cast<std::size_t>(c.colours) ? k : k / 5) % static_cast<std::size_t>(c.colours));
            pixels[k] = 0xFF000000u | (colour * 2654435761u & 0xFFFFFFu);
        }
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(encoder.encode(pixels.data(), c.width, c.height, bytes, error)) << error;
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(bytes[25], c.colourType);  // IHDR's colour type
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"));
        image = image.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.width(), c.width);
        ASSERT_EQ(image.height(), c.height);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < c.width; ++x) wrong += row[x] != pixels[static_cast<std::size_t>(y) * c.width + x];
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace mv
