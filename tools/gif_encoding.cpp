/*
 * Makes the pieces of a GIF by running giflib on a byte vector in memory and cutting away what
 * does not belong to the piece. GifStream wraps one short-lived library stream, which begins with
 * a screen description and would end with a trailer. The header keeps the screen description; a
 * frame's block throws it away, and both drop the trailer. A frame is reduced to its changed
 * rectangle, mapped to a colour table and handed to the library row by row.
 */
#include "gif_encoding.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>

namespace mv {

namespace {

// Squared distance of two colours, ignoring the top byte. It is only compared, so no root is
// needed; the largest value, 3 * 255 * 255 = 195075, fits an int.
int distance2(std::uint32_t a, std::uint32_t b) {
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// giflib calls this for its output, with the vector given to EGifOpen in UserData. Returning less
// than length would count as a failed write.
int appendOutput(GifFileType* file, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(file->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

std::string reason(const char* what, int code) {
    const char* text = GifErrorString(code);
    return std::string(what) + ": " + (text ? text : "unknown error");
}

// The library writes a whole stream; a piece of it is what it writes between the screen
// description and the trailer.
struct GifStream {
    GifFileType* file = nullptr;
    std::vector<std::uint8_t>* out = nullptr;
    // Runs on the early returns after a failure. Closing can still append to the vector, which
    // must therefore outlive the stream.
    ~GifStream() {
        if (file) {
            int code = 0;
            EGifCloseFile(file, &code);
        }
    }
    bool open(std::vector<std::uint8_t>& target, int width, int height, std::string& error) {
        out = &target;
        int code = 0;
        file = EGifOpen(&target, appendOutput, &code);
        if (!file) {
            error = reason("cannot start a GIF encoder", code);
            return false;
        }
        // Must come before the screen description, which writes the version into the stream.
        EGifSetGifVersion(file, true);
        if (EGifPutScreenDesc(file, width, height, 8, 0, nullptr) == GIF_ERROR) {
            error = reason("cannot encode the screen description", file->Error);
            return false;
        }
        return true;
    }
    // Ends the stream without letting its trailer into the output.
    void closeWithoutTrailer() {
        // Closing writes the trailer through appendOutput, so the size is taken first: 800 bytes
        // grow to 801 and are cut back to 800.
        const std::size_t size = out->size();
        int code = 0;
        EGifCloseFile(file, &code);
        // Keeps the destructor from closing the stream a second time.
        file = nullptr;
        out->resize(size);
    }
};

}  // namespace

bool encodeGifHeader(int width, int height, std::vector<std::uint8_t>& out, std::string& error) {
    GifStream stream;
    if (!stream.open(out, width, height, error)) return false;
    // The application extension that makes viewers loop the animation forever.
    static const unsigned char netscape[] = "NETSCAPE2.0";
    static const unsigned char loopForever[] = {1, 0, 0};
    GifFileType* file = stream.file;
    if (EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(file, 11, netscape) == GIF_ERROR ||
        EGifPutExtensionBlock(file, 3, loopForever) == GIF_ERROR || EGifPutExtensionTrailer(file) == GIF_ERROR) {
        error = reason("cannot encode the loop extension", file->Error);
        return false;
    }
    stream.closeWithoutTrailer();
    return true;
}

namespace {

// The rectangle in which two pictures differ; empty (width 0) when they are the same.
struct ChangedRect {
    int left = 0, top = 0, width = 0, height = 0;
};

ChangedRect changedRect(const std::uint32_t* pixels, const std::uint32_t* previous, int width, int height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    auto row = [&](const std::uint32_t* p, int y) { return p + static_cast<std::size_t>(y) * width; };
    int top = 0;
    while (top < height && std::memcmp(row(pixels, top), row(previous, top), rowBytes) == 0) ++top;
    if (top == height) return {};
    // The loop below needs no bound: row top is known to differ, so it stops there at the latest.
    int bottom = height - 1;
    while (std::memcmp(row(pixels, bottom), row(previous, bottom), rowBytes) == 0) --bottom;
    // The box starts inside out and each row scans only the columns that could widen it. In a
    // picture 10 wide, a row differing at columns 4 to 7 gives left 4, right 7; a later one
    // differing at column 2 moves left to 2, and the width becomes 7 - 2 + 1 = 6.
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const std::uint32_t* a = row(pixels, y);
        const std::uint32_t* b = row(previous, y);
        int x = 0;
        while (x < left && a[x] == b[x]) ++x;
        if (x < left) left = x;
        x = width - 1;
        while (x > right && a[x] == b[x]) --x;
        if (x > right) right = x;
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

bool GifFrameEncoder::encode(const std::uint32_t* pixels, const std::uint32_t* previous, int width, int height,
                             int delayCentiseconds, std::vector<std::uint8_t>& out, std::string& error) {
    ChangedRect rect{0, 0, width, height};
    if (previous) {
        rect = changedRect(pixels, previous, width, height);
        // Nothing changed: one transparent pixel keeps the frame's time on the screen.
        if (rect.width == 0) rect = {0, 0, 1, 1};
    }
    // With a frame before, index 0 is transparent: the pixels that did not change.
    const bool transparent = previous != nullptr;
    const int first = transparent ? 1 : 0;
    // With a frame before, index 0 gets a placeholder that is not entered in index_, so real black
    // still gets an index of its own and is not taken for transparent.
    colours_.assign(static_cast<std::size_t>(first), 0);
    index_.clear();
    indices_.resize(static_cast<std::size_t>(rect.width) * rect.height);
    approximated_ = false;
    std::uint32_t lastColour = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    std::uint8_t* to = indices_.data();
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * width;
        for (int x = rect.left; x < rect.left + rect.width; ++x) {
            const std::size_t k = rowStart + static_cast<std::size_t>(x);
            if (transparent && pixels[k] == previous[k]) {
                *to++ = 0;
                continue;
            }
            const std::uint32_t c = pixels[k] & 0xFFFFFFu;
            // Long runs of one colour (the black background) skip the table lookup.
            if (haveLast && c == lastColour) {
                *to++ = lastIndex;
                continue;
            }
            std::uint8_t i;
            auto it = index_.find(c);
            if (it != index_.end()) {
                i = it->second;
            } else if (colours_.size() < 256) {
                i = static_cast<std::uint8_t>(colours_.size());
                index_.emplace(c, i);
                colours_.push_back(c);
            } else {
                // The table is full at 256 entries. The search starts at first, so a changed pixel
                // never becomes transparent, and on a tie the lower index stays. The result is
                // remembered in index_, which spares the search when the colour comes again.
                approximated_ = true;
                int best = first;
                for (int j = first + 1; j < 256; ++j) {
                    if (distance2(c, colours_[j]) < distance2(c, colours_[best])) best = j;
                }
                i = static_cast<std::uint8_t>(best);
                index_.emplace(c, i);
            }
            lastColour = c;
            lastIndex = i;
            haveLast = true;
            *to++ = i;
        }
    }

    // giflib wants a power of two as the table size: 5 colours give bits = 3 and 8 entries. One
    // colour still gets a table of 2.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(colours_.size())) ++bits;
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(GifMakeMapObject(1 << bits, nullptr),
                                                                   GifFreeMapObject);
    if (!map) {
        error = reason("cannot make a colour table", E_GIF_ERR_NOT_ENOUGH_MEM);
        return false;
    }
    for (std::size_t j = 0; j < colours_.size(); ++j) {
        map->Colors[j].Red = static_cast<GifByteType>(colours_[j] >> 16);
        map->Colors[j].Green = static_cast<GifByteType>(colours_[j] >> 8);
        map->Colors[j].Blue = static_cast<GifByteType>(colours_[j]);
    }

    out.clear();
    GifStream stream;
    if (!stream.open(out, width, height, error)) return false;
    // Opening has put a screen description into out. The animation's header already holds one, so
    // the block must start after it.
    out.clear();
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = delayCentiseconds;
    gcb.TransparentColor = transparent ? 0 : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    // The extension applies to the image that follows it, so it is written before the image
    // description.
    const size_t length = EGifGCBToExtension(&gcb, extension);
    GifFileType* file = stream.file;
    bool ok = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_ERROR &&
              EGifPutImageDesc(file, rect.left, rect.top, rect.width, rect.height, false, map.get()) != GIF_ERROR;
    for (int y = 0; ok && y < rect.height; ++y) {
        ok = EGifPutLine(file, indices_.data() + static_cast<std::size_t>(y) * rect.width, rect.width) != GIF_ERROR;
    }
    if (!ok) {
        error = reason("cannot encode a frame", file->Error);
        return false;
    }
    stream.closeWithoutTrailer();
    return true;
}

}  // namespace mv
