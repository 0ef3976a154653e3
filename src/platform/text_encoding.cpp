/*
 * Turns a run of text bytes into a QString holding one character per byte.
 */
#include "platform/text_encoding.h"

#include "platform/text_code_points.h"

namespace mv::platform {

// Reads exactly length bytes and looks for no terminator; length 0 gives an empty string.
QString decodeText(const char* text, int length, bool symbol) {
    QString out;
    out.reserve(length);
    for (int k = 0; k < length; ++k) out.append(QChar(decodeTextByte(static_cast<unsigned char>(text[k]), symbol)));
    return out;
}

}  // namespace mv::platform
