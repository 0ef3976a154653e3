/*
 * Turns text bytes into a QString, one character for each byte; length alone ends the loop, not a
 * zero byte.
 */
#include "desktop/text_encoding.h"
#include "desktop/interface_names.h"

#include "raster/text_code_points.h"

namespace mv::desktop {

QString decodeText(const char* text, int length, bool symbol) {
    QString out;
    out.reserve(length);
    for (int k = 0; k < length; ++k)
        out.append(QChar(raster::decodeTextByte(static_cast<unsigned char>(text[k]), symbol)));
    return out;
}

}  // namespace mv::desktop
