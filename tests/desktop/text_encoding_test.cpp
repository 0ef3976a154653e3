// Text bytes as the drawing code writes them: Windows-1252, or the symbol encoding.
#include <gtest/gtest.h>

#include "desktop/text_encoding.h"

namespace mv {
namespace {

// Checks desktop::decodeText one byte at a time, then on short buffers. The third argument picks
// the encoding: 'A' without it stays a Latin letter, while 'D' with it becomes 0x0394, the Greek
// capital delta. The second argument alone decides how many bytes are read.
TEST(TextEncoding, BytesDecodeToTheCharactersTheyStandFor) {
    struct Case {
        unsigned char byte;
        bool symbol;
        char16_t expected;
    } cases[] = {
        {'A', false, u'A'},    {0xB2, false, 0x00B2},  // superscript two
        {0x80, false, 0x20AC}, {0x96, false, 0x2013}, {0xE9, false, 0x00E9}, {'Y', true, 0x03A8},  {'y', true, 0x03C8},
        {'j', true, 0x03D5},   {'f', true, 0x03C6},   {'w', true, 0x03C9},   {'D', true, 0x0394},  {'p', true, 0x03C0},
        {'h', true, 0x03B7},   {'0', true, u'0'},     {'=', true, u'='},     {' ', true, u' '},    {'-', true, 0x2212},
        {0xBD, true, u'|'},    {0xB4, true, 0x00D7},  {0xB1, true, 0x00B1},  {0xA5, true, 0x221E}, {0xAE, true, 0x2192},
        {0xD6, true, 0x221A},  {0xF2, true, 0x222B},  {0xFE, true, 0x23AD},
    };
    for (const Case& k : cases) {
        // One element and no closing zero, so the length of 1 must bound the read. The cast is
        // required: braces refuse a narrowing from unsigned char.
        const char text[] = {static_cast<char>(k.byte)};
        const QString s = desktop::decodeText(text, 1, k.symbol);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s.at(0).unicode(), k.expected) << std::hex << int(k.byte) << (k.symbol ? " symbol" : "");
    }
}

TEST(TextEncoding, LengthIsTakenAsGivenWithoutTerminator) {
    const char buffer[6] = {' ', ' ', ' ', ' ', '1', '2'};
    EXPECT_EQ(desktop::decodeText(buffer, 6, false), QStringLiteral("    12"));
    // The literal holds a third letter before its zero; only the length cuts it off.
    EXPECT_EQ(desktop::decodeText("abc", 2, false), QStringLiteral("ab"));
    EXPECT_TRUE(desktop::decodeText("abc", 0, false).isEmpty());
}

}  // namespace
}  // namespace mv
