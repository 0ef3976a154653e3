#include "draw/number_format.h"

#include <cstdio>
#include <cstring>

namespace mv::draw {

namespace {
int trimmedLength(const char* text, int length) {
    while (length > 0 && text[length - 1] == ' ') --length;
    return length;
}
}  // namespace

int formatCanvasInteger(char (&buffer)[6], int value, int fieldWidth) {
    char digits[16];
    const int written = std::snprintf(digits, sizeof digits, "%*d", fieldWidth, value);
    std::memset(buffer, ' ', sizeof buffer);
    // A number wider than the buffer keeps its first six characters rather than overrunning.
    const int kept = written < 6 ? written : 6;
    std::memcpy(buffer, digits, static_cast<std::size_t>(kept));
    return trimmedLength(buffer, 6);
}

PanelText formatPanelNumber(float value, int decimals) {
    char field[40];
    std::snprintf(field, sizeof field, "%*.*f", 6, decimals, static_cast<double>(value));
    PanelText out{};
    // Left-adjust: leading blanks move to the end, where the trim removes them.
    const char* start = field;
    while (*start == ' ') ++start;
    std::snprintf(out.text, sizeof out.text, "%s", start);
    const int length = trimmedLength(out.text, static_cast<int>(std::strlen(out.text)));
    out.text[length] = '\0';
    return out;
}

int captionLength(const char* literal) {
    int length = static_cast<int>(std::strlen(literal));
    if (length > 100) length = 100;
    return trimmedLength(literal, length);
}

bool isMajorTick(int tickNumber) {
    char buffer[6];
    formatCanvasInteger(buffer, tickNumber, 3);
    return buffer[2] == '0';
}

}  // namespace mv::draw
