/*
 * Turns a picture into PNG bytes in two passes over its pixels. The first collects the distinct
 * colours and so decides between indexed and RGB samples; the second lays out the rows, which zlib
 * then compresses into a single IDAT chunk. Chunks are appended in the order the format needs,
 * with the palette ahead of the image data that refers to it. The member buffers are cleared or
 * resized for each picture, so only their memory carries over.
 */
#include "png_encoding.h"

#include <zlib.h>

#include <cstring>

namespace mv {

namespace {

// PNG stores its integers with the highest byte first, whatever the machine's own order: 1280
// becomes 00 00 05 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    const std::uint8_t b[4] = {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t length) {
    put32(out, static_cast<std::uint32_t>(length));
    // Taken after the length is written, because the CRC covers the type and data but not the
    // length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (length) out.insert(out.end(), data, data + length);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(length + 4));
    put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

bool PngEncoder::encode(const std::uint32_t* pixels, int width, int height, std::vector<std::uint8_t>& out,
                        std::string& error) {
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // The colours, as long as they fit an indexed image; long runs of one colour skip the lookup.
    colours_.clear();
    index_.clear();
    bool indexed = true;
    std::uint32_t last = 0;
    bool haveLast = false;
    for (std::size_t k = 0; k < count && indexed; ++k) {
        const std::uint32_t c = pixels[k] & 0xFFFFFFu;
        // haveLast is needed because 0 is also a real colour, black: without it a black first
        // pixel would be skipped, and the lookup in the second pass would throw.
        if (haveLast && c == last) continue;
        last = c;
        haveLast = true;
        if (index_.count(c)) continue;
        // Indices 0 to 255 fill the byte, so the 257th distinct colour switches the whole picture
        // to RGB.
        if (colours_.size() == 256) {
            indexed = false;
            break;
        }
        index_.emplace(c, static_cast<std::uint8_t>(colours_.size()));
        colours_.push_back(c);
    }

    // One filter byte precedes each row's samples: a row 100 pixels wide takes 101 bytes indexed
    // and 301 as RGB.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * (indexed ? 1 : 3);
    rows_.resize(rowBytes * height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* to = rows_.data() + rowBytes * y;
        *to++ = 0;  // no filter: the indexed samples do not predict one another
        const std::uint32_t* from = pixels + static_cast<std::size_t>(y) * width;
        if (indexed) {
            std::uint32_t lastColour = 0;
            std::uint8_t lastIndex = 0;
            // As above, known keeps a black pixel at the row's start from taking index 0 without a
            // lookup.
            bool known = false;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = from[x] & 0xFFFFFFu;
                if (!known || c != lastColour) {
                    lastColour = c;
                    lastIndex = index_.at(c);
                    known = true;
                }
                *to++ = lastIndex;
            }
        } else {
            for (int x = 0; x < width; ++x) {
                *to++ = static_cast<std::uint8_t>(from[x] >> 16);
                *to++ = static_cast<std::uint8_t>(from[x] >> 8);
                *to++ = static_cast<std::uint8_t>(from[x]);
            }
        }
    }

    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.assign(signature, signature + 8);
    std::uint8_t header[13] = {};
    for (int k = 0; k < 4; ++k) {
        header[k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (24 - 8 * k));
        header[4 + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (24 - 8 * k));
    }
    header[8] = 8;                // bits per sample
    header[9] = indexed ? 3 : 2;  // indexed or RGB
    putChunk(out, "IHDR", header, sizeof header);
    if (indexed) {
        // Entries follow the order in which the colours were first met, which is the order of the
        // indices in the rows.
        std::vector<std::uint8_t> palette;
        for (std::uint32_t c : colours_) {
            palette.push_back(static_cast<std::uint8_t>(c >> 16));
            palette.push_back(static_cast<std::uint8_t>(c >> 8));
            palette.push_back(static_cast<std::uint8_t>(c));
        }
        putChunk(out, "PLTE", palette.data(), palette.size());
    }

    // The image data: one zlib stream over all rows.
    uLongf packed = compressBound(static_cast<uLong>(rows_.size()));
    packed_.resize(packed);
    // packed goes in as the buffer's capacity and comes back as the bytes used, so the chunk takes
    // packed and not packed_.size(). On failure out already holds the first chunks and is no
    // complete picture.
    if (compress2(packed_.data(), &packed, rows_.data(), static_cast<uLong>(rows_.size()), Z_DEFAULT_COMPRESSION) !=
        Z_OK) {
        error = "the picture could not be compressed";
        return false;
    }
    putChunk(out, "IDAT", packed_.data(), packed);
    putChunk(out, "IEND", nullptr, 0);
    return true;
}

}  // namespace mv
