/*
 * Writes whole pictures one after another into a GIF file through the GIF library. open creates
 * the file and writes the screen description and loop extension, addFrame maps a picture to a
 * colour table and writes it, and close ends the file. They share file_, which is non-null while
 * the library has the file open, and indices_, a buffer of one byte per pixel that open sizes for
 * all frames. Failures go through fail, which stores the text for error().
 */
#include "gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_map>

namespace mv {

namespace {
int distance2(std::uint32_t a, std::uint32_t b) {
    const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
    const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
    const int db = int(a & 0xFF) - int(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}
}  // namespace

// Closes a file that close() has not ended, for example after a failed open or addFrame; a result
// is not reported here.
GifWriter::~GifWriter() {
    if (file_) {
        int code = 0;
        EGifCloseFile(file_, &code);
    }
}

// Returns false so that callers can store the error and leave in one statement. GifErrorString
// gives null for a code it does not know.
bool GifWriter::fail(const std::string& what, int code) {
    error_ = what + ": " + (GifErrorString(code) ? GifErrorString(code) : "unknown error");
    return false;
}

bool GifWriter::open(const std::string& path, int width, int height, int delayCentiseconds) {
    int code = 0;
    // Created with the usual permissions (the library's own open makes it private to the owner).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return fail("cannot create " + path, E_GIF_ERR_OPEN_FAILED);
    file_ = EGifOpenFileHandle(fd, &code);
    if (!file_) {
        ::close(fd);
        return fail("cannot create " + path, code);
    }
    width_ = width;
    height_ = height;
    delay_ = delayCentiseconds;
    // The extensions need version 89a, and the stamp is written with the screen description, so
    // this call comes first.
    EGifSetGifVersion(file_, true);
    if (EGifPutScreenDesc(file_, width, height, 8, 0, nullptr) == GIF_ERROR) {
        return fail("cannot write the screen description", file_->Error);
    }
    // The application extension that makes viewers loop the animation forever.
    static const unsigned char netscape[] = "NETSCAPE2.0";
    static const unsigned char loopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(file_, 11, netscape) == GIF_ERROR ||
        EGifPutExtensionBlock(file_, 3, loopForever) == GIF_ERROR || EGifPutExtensionTrailer(file_) == GIF_ERROR) {
        return fail("cannot write the loop extension", file_->Error);
    }
    // Each addFrame overwrites every element, so the buffer needs no clearing between frames.
    indices_.assign(static_cast<std::size_t>(width) * height, 0);
    return true;
}

bool GifWriter::addFrame(const std::uint32_t* pixels) {
    if (!file_) return false;
    const std::size_t count = static_cast<std::size_t>(width_) * height_;
    // index maps a colour to its table entry and colours is the table in order of first
    // appearance. Both start empty for each frame, so no frame depends on the colours of another.
    std::unordered_map<std::uint32_t, int> index;
    std::vector<std::uint32_t> colours;
    bool approximated = false;
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t c = pixels[k] & 0xFFFFFFu;
        auto it = index.find(c);
        if (it != index.end()) {
            indices_[k] = static_cast<std::uint8_t>(it->second);
            continue;
        }
        if (colours.size() < 256) {
            index.emplace(c, static_cast<int>(colours.size()));
            indices_[k] = static_cast<std::uint8_t>(colours.size());
            colours.push_back(c);
            continue;
        }
        approximated = true;
        // Reached from the 257th distinct colour on: the nearest of the 256 entries stands in for
        // it, the lowest index on a tie. Storing it in index spares the search when the colour
        // comes again.
        int best = 0;
        for (int j = 1; j < 256; ++j) {
            if (distance2(c, colours[j]) < distance2(c, colours[best])) best = j;
        }
        index.emplace(c, best);
        indices_[k] = static_cast<std::uint8_t>(best);
    }
    // Counts the frame once, however many of its colours were replaced.
    if (approximated) ++approximated_;

    // The table size must be a power of two of at least 2: one colour gives 2 entries, 200 colours
    // give 256.
    int bits = 1;
    while ((1 << bits) < static_cast<int>(colours.size())) ++bits;
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    if (!map) return fail("out of memory for a colour table", E_GIF_ERR_NOT_ENOUGH_MEM);
    for (std::size_t j = 0; j < colours.size(); ++j) {
        map->Colors[j].Red = static_cast<GifByteType>(colours[j] >> 16);
        map->Colors[j].Green = static_cast<GifByteType>(colours[j] >> 8);
        map->Colors[j].Blue = static_cast<GifByteType>(colours[j]);
    }

    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = delay_;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&gcb, extension);
    // The control extension applies to the image that follows it, so it is written before the
    // image description. After a failure ok stops the remaining rows.
    bool ok = EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_ERROR &&
              EGifPutImageDesc(file_, 0, 0, width_, height_, false, map) != GIF_ERROR;
    for (int y = 0; ok && y < height_; ++y) {
        ok = EGifPutLine(file_, indices_.data() + static_cast<std::size_t>(y) * width_, width_) != GIF_ERROR;
    }
    // Freed before ok is tested, so that the failing path releases the table too.
    GifFreeMapObject(map);
    // frames_ has not been raised yet, so the message counts from 0: the first frame is called
    // frame 0.
    if (!ok) return fail("cannot write frame " + std::to_string(frames_), file_->Error);
    ++frames_;
    return true;
}

bool GifWriter::close() {
    if (!file_) return false;
    int code = 0;
    const int result = EGifCloseFile(file_, &code);
    // Cleared whatever the result, so the destructor does not close again. A second close()
    // returns false and leaves error_ as it was.
    file_ = nullptr;
    if (result == GIF_ERROR) return fail("cannot finish the file", code);
    return true;
}

}  // namespace mv
