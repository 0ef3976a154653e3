#include "platform/png_encoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/vector_upper_state.h"

namespace mv::platform {

bool encodePng(const std::uint32_t* pixels, int width, int height, std::vector<std::uint8_t>& out) {
    // The toolkit's encoder may leave the vector registers dirty for the GIF encoding after it.
    const PainterCallScope clean;
    // The canvas's own format, so that the file is the one the canvas itself would save.
    const QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                       static_cast<qsizetype>(width) * 4, QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
    out.assign(bytes.constBegin(), bytes.constEnd());
    return true;
}

}  // namespace mv::platform
