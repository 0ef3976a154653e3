// The fixed number formats of the canvas and the panels.
#include <gtest/gtest.h>

#include <string>

#include "draw/number_format.h"

namespace mv {
namespace {

// Pins down the text that the panel and canvas number formatters produce, then two helpers that
// read such text: the test for a major tick and the trimmed length of a caption. Panel numbers are
// compared as zero-terminated strings, canvas integers by the length the formatter returns.
TEST(NumberFormat, PanelValuesAreLeftAdjustedFromTheSinglePrecisionValue) {
    struct Case {
        float value;
        int decimals;
        const char* shown;
    } cases[] = {
        {0.025f, 2, "0.03"},  // stored slightly above 0.025
        {1.8f, 2, "1.80"},   {-2.0f, 2, "-2.00"}, {0.0f, 2, "0.00"},    {0.05f, 3, "0.050"},
        {8.0f, 2, "8.00"},   {0.57f, 2, "0.57"},  {0.005f, 3, "0.005"}, {-0.5f, 2, "-0.50"},
        {0.2f, 3, "0.200"},  {5.0f, 2, "5.00"},   {2.5f, 2, "2.50"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(draw::formatPanelNumber(c.value, c.decimals).text, c.shown) << c.value;
    }
}

TEST(NumberFormat, CanvasIntegersKeepTheirLeadingBlanks) {
    struct Case {
        int value;
        int width;
        const char* shown;
    } cases[] = {
        {5, 3, "  5"},     {20, 3, " 20"},   {0, 3, "  0"},       {-20, 3, "-20"},      {150, 3, "150"},
        {12, 6, "    12"}, {0, 6, "     0"}, {1234, 6, "  1234"}, {40000, 6, " 40000"},
    };
    for (const Case& c : cases) {
        // Six characters leave no room for a terminator at width 6, so the string below is built
        // from the returned length.
        char buffer[6];
        const int length = draw::formatCanvasInteger(buffer, c.value, c.width);
        EXPECT_EQ(std::string(buffer, length), c.shown) << c.value;
    }
}

TEST(NumberFormat, ANumberWiderThanItsBufferDoesNotOverrunIt) {
    char guard[16];
    for (char& c : guard) c = '#';
    // Views guard[4] to guard[9] as the six-character buffer, leaving four marks before it and six
    // after to show a stray write.
    char(&buffer)[6] = *reinterpret_cast<char(*)[6]>(guard + 4);
    // Eight digits do not fit: the returned length stays at 6. Which characters are kept is not
    // checked.
    EXPECT_EQ(draw::formatCanvasInteger(buffer, 12345678, 6), 6);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(guard[k], '#');
    for (int k = 10; k < 16; ++k) EXPECT_EQ(guard[k], '#');
}

TEST(NumberFormat, MajorTicksAreThoseWhoseThirdCharacterIsZero) {
    for (int m = -40; m <= 999; ++m) {
        // In three characters 20 is " 20" and ends in zero, while -5 is " -5" and does not.
        EXPECT_EQ(draw::isMajorTick(m), m % 10 == 0 && m > -100) << m;
    }
}

TEST(NumberFormat, CaptionsAreTrimmedOfTrailingBlanks) {
    EXPECT_EQ(draw::captionLength("Time =   "), 6);
    // Leading blanks count: two blanks and two letters give 4.
    EXPECT_EQ(draw::captionLength("  fs"), 4);
    EXPECT_EQ(draw::captionLength(""), 0);
}

}  // namespace
}  // namespace mv
