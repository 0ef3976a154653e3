#include "raster/canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

#include "platform/backend.h"
#include "raster/device_pixels.h"
#include "raster/line_rasterizer.h"
#include "raster/scaled_line_rasterizer.h"
#include "raster/text_code_points.h"
#include "raster/text_renderer.h"
#include "raster/vector_upper_state.h"

namespace mv::raster {

struct PenObject {
    Rgb colour;
    int width;
};
struct FontObject {
    std::string face;
    int cellHeight;
    bool symbol;
    int rendered;  // the renderer's font at this cell height (-1: no renderer)
    int ascent;
};
struct BrushObject {
    Rgb colour;
};

namespace {
// Text of at most this many bytes is drawn in one piece without touching the heap; no caption
// comes near it.
constexpr int shortText = 256;

// The bytes of a text as UTF-16, in `buffer` when they fit, else in `spill`.
const char16_t* decodeText(const char* text, int length, bool symbol, char16_t* buffer, std::u16string& spill) {
    char16_t* out = buffer;
    if (length > shortText) {
        spill.resize(static_cast<std::size_t>(length));
        out = spill.data();
    }
    for (int k = 0; k < length; ++k) out[k] = decodeTextByte(static_cast<unsigned char>(text[k]), symbol);
    return out;
}

// Pixels per padded row: the width rounded up to whole cache lines (16 pixels), plus one more
// line when that makes an even number of lines. A curve's segment runs down a narrow strip of
// many rows; with a row length of an even number of lines (1280 pixels is 80 lines) the rows of
// such a strip share a few cache sets and keep pushing each other out of the first-level cache.
// The picture's pixels. A large picture (a layout scale of 2 and more) lies on huge pages where
// the system gives them on request: clearing it for the first time then costs a page fault per
// 2 MiB instead of one per 4 KiB, some milliseconds of the first frame at a new scale.
struct FreePixels {
    void operator()(std::uint32_t* p) const { std::free(p); }
};
using PixelStorage = std::unique_ptr<std::uint32_t[], FreePixels>;
PixelStorage allocatePixels(std::size_t count) {
    std::size_t bytes = std::max<std::size_t>(count, 1) * sizeof(std::uint32_t);
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    constexpr std::size_t hugePage = std::size_t{2} << 20;
    if (bytes >= 4 * hugePage) {
        bytes = (bytes + hugePage - 1) / hugePage * hugePage;
        void* p = std::aligned_alloc(hugePage, bytes);
        if (!p) throw std::bad_alloc();
        (void)madvise(p, bytes, MADV_HUGEPAGE);
        return PixelStorage(static_cast<std::uint32_t*>(p));
    }
#endif
    void* p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    return PixelStorage(static_cast<std::uint32_t*>(p));
}

int paddedStride(int width) {
    const int lines = (width + 15) / 16;
    return 16 * (lines % 2 == 0 ? lines + 1 : lines);
}

// A device-pixel ratio as a scale in eighths, to the nearest quarter.
int eighthsOf(double ratio) { return 2 * std::max(1, static_cast<int>(std::lround((ratio > 0 ? ratio : 1.0) * 4))); }
}  // namespace

TextRenderer* textRenderer() { return platform::backend().text; }

Pen createPen(int width, Rgb colour) { return new PenObject{colour, width}; }

Font createFont(const char* face, int cellHeight, bool symbol) {
    int ascent = 0;
    int rendered = -1;
    if (TextRenderer* renderer = textRenderer()) {
        const PainterCallScope clean;
        rendered = renderer->createFont(face, cellHeight, symbol, &ascent);
    }
    return new FontObject{face ? face : "", cellHeight, symbol, rendered, ascent};
}

Brush createBrush(Rgb colour) { return new BrushObject{colour}; }
void deletePen(Pen pen) { delete pen; }
void deleteFont(Font font) { delete font; }
void deleteBrush(Brush brush) { delete brush; }
Rgb penColour(Pen pen) { return pen->colour; }
int penWidth(Pen pen) { return pen->width; }
int renderedFont(Font font) { return font->rendered; }

// Every call that may reach the backend's text renderer starts with a PainterCallScope (declared
// before the lock, so it clears the vector registers' upper halves last, after the lock is
// released): a toolkit's painter may leave them dirty, which would slow the SSE code after it.
struct Canvas::Impl {
    PixelFormat format;
    PixelStorage storage;
    std::size_t capacity = 0;  // pixels in storage
    PixelTarget pixels{nullptr, 0, 0, 0};
    // The curves' segment shapes as offsets in rows of this stride.
    struct DeleteOffsets {
        void operator()(CurveStepOffsets* o) const { deleteCurveStepOffsets(o); }
    };
    std::unique_ptr<CurveStepOffsets, DeleteOffsets> curveSteps;
    struct DeleteScaledOffsets {
        void operator()(ScaledStepOffsets* o) const { deleteScaledStepOffsets(o); }
    };
    std::unique_ptr<ScaledStepOffsets, DeleteScaledOffsets> scaledSteps;
    int curveStepsStride = 0;
    std::unique_ptr<TextSurface> text;
    // Device pixels per layout pixel, in eighths (8: the layout's own size), and the screen's
    // device-pixel ratio, which only says how large the picture shows on the screen.
    int eighths = 8;
    double dpr = 1.0;
    int width = 0, height = 0;              // layout pixels
    int deviceWidth = 0, deviceHeight = 0;  // the pixels they cover
    // The selected pen as one word, width in the top byte and colour below (0: none). Selecting
    // a pen happens twice per curve segment and costs one store, without the lock: only the
    // thread that draws selects, and it reads the word back when it draws.
    std::atomic<std::uint32_t> selectedPen{0};
    // A copy of the selected font, so that it survives a resize and the release of the object.
    bool hasFont = false;
    FontObject font{"", 0, false, -1, 0};
    // The selected font as drawn at this scale, and the fonts made at this scale so far (a
    // handful: the Palette's), so that selecting one costs no set-up.
    struct ShownFont {
        int rendered;
        int cellHeight;
    };
    ShownFont shown{-1, 0};
    struct ScaledFont {
        int layoutFont;
        ShownFont shown;
    };
    std::vector<ScaledFont> scaledFonts;
    Rgb textColour = rgb(0, 0, 0);
    Rgb backgroundColour = rgb(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::opaque;
    DirtyRegion dirty;
    // While holding: the marked rectangles in order, not yet in dirty (its capacity kept).
    std::vector<Rect> held;
    bool holding = false;
    Rect crop{0, 0, 0, 0};
    std::atomic<std::uint32_t> generation{0};
    mutable std::mutex mutex;

    bool scaled() const { return eighths != 8; }
    // A layout coordinate in device pixels, rounded half up.
    int device(int v) const { return toDevicePixels(v, eighths); }
    Rect device(const Rect& r) const { return deviceRectOf(r, eighths); }
    std::uint32_t word(Rgb c) const { return pixelWord(format.order, c.r, c.g, c.b); }

    void start(int w, int h, int e, double ratio) {
        width = std::max(w, 1);
        height = std::max(h, 1);
        eighths = std::clamp(e, 1, 128);
        dpr = ratio > 0 ? ratio : 1.0;
        deviceWidth = std::max(device(width), 1);
        deviceHeight = std::max(device(height), 1);
        const int stride = format.paddedRows ? paddedStride(deviceWidth) : deviceWidth;
        text.reset();
        const std::size_t count = static_cast<std::size_t>(stride) * deviceHeight;
        // A new size or scale that fits in the pixels there are keeps them (a change of scale back
        // and forth, a window made smaller).
        if (count > capacity) {
            storage.reset();
            storage = allocatePixels(count);
            capacity = count;
        }
        std::fill(storage.get(), storage.get() + count, word(rgb(0, 0, 0)));
        if (!curveSteps || curveStepsStride != stride) {
            curveSteps.reset(createCurveStepOffsets(stride));
            scaledSteps.reset();
            curveStepsStride = stride;
        }
        // Made only for a scaled picture: at scale 1 it would only take memory (and move the
        // scale-1 tables about in the address space, which costs those frames a few per cent).
        if (scaled() && !scaledSteps) scaledSteps.reset(createScaledStepOffsets(stride));
        pixels = PixelTarget{storage.get(), stride, deviceWidth, deviceHeight, curveSteps.get(), scaledSteps.get()};
        if (TextRenderer* renderer = textRenderer()) {
            text = renderer->surface(PixelBlock{storage.get(), stride, deviceWidth, deviceHeight, format.order});
        }
        scaledFonts.clear();
        if (hasFont) useFont();
        dirty.clear();
        held.clear();  // rectangles of the old picture
        dirty.add(Rect{0, 0, width, height});
        generation.fetch_add(1, std::memory_order_relaxed);
    }

    // The selected font as drawn at this scale.
    void useFont() {
        shown = ShownFont{font.rendered, font.cellHeight};
        if (!scaled() || font.rendered < 0) return;
        auto found = std::find_if(scaledFonts.begin(), scaledFonts.end(),
                                  [&](const ScaledFont& f) { return f.layoutFont == font.rendered; });
        if (found == scaledFonts.end()) {
            const int cellHeight = scaledCellHeight(font.cellHeight, eighths);
            int ascent = 0;
            const int made = textRenderer()->createFont(font.face.c_str(), cellHeight, font.symbol, &ascent);
            scaledFonts.push_back(ScaledFont{font.rendered, ShownFont{made, cellHeight}});
            found = scaledFonts.end() - 1;
        }
        shown = found->shown;
    }

    // Layout rectangles clipped to the picture, for the region drawn.
    void touch(int left, int top, int right, int bottom) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
        if (left >= right || top >= bottom) return;
        if (holding) {
            held.push_back(Rect{left, top, right, bottom});
            return;
        }
        dirty.add(Rect{left, top, right, bottom});
    }

    // Device pixels, clipped to the picture.
    void fill(int left, int top, int right, int bottom, std::uint32_t value) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, deviceWidth);
        bottom = std::min(bottom, deviceHeight);
        for (int y = top; y < bottom; ++y) {
            std::uint32_t* row = storage.get() + static_cast<std::ptrdiff_t>(y) * pixels.stride;
            std::fill(row + left, row + std::max(left, right), value);
        }
    }

    std::uint32_t at(int x, int y) const { return storage[static_cast<std::size_t>(y) * pixels.stride + x]; }
};

Canvas::Canvas(int width, int height, double devicePixelRatio, PixelFormat format) : impl_(std::make_unique<Impl>()) {
    const PainterCallScope clean;
    impl_->format = format;
    impl_->start(width, height, eighthsOf(devicePixelRatio), devicePixelRatio);
}

Canvas::~Canvas() {
    const PainterCallScope clean;
    impl_->text.reset();
}

void Canvas::resize(int width, int height, double devicePixelRatio) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, eighthsOf(devicePixelRatio), devicePixelRatio);
}

void Canvas::resizeScaled(int width, int height, int scaleEighths, double devicePixelRatio) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, scaleEighths, devicePixelRatio);
}

std::uint32_t Canvas::generation() const { return impl_->generation.load(std::memory_order_relaxed); }

int Canvas::scaleEighths() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->eighths;
}

Rect Canvas::windowRect(const Rect& r) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Rect d = impl_->device(r);
    const double dpr = impl_->dpr;
    if (dpr == 1.0) return d;
    return Rect{static_cast<int>(std::floor(d.left / dpr)), static_cast<int>(std::floor(d.top / dpr)),
                static_cast<int>(std::ceil(d.right / dpr)), static_cast<int>(std::ceil(d.bottom / dpr))};
}

Rect Canvas::deviceRect(const Rect& r) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->device(r);
}

void Canvas::selectPen(Pen pen) {
    std::uint32_t word = 0;
    if (pen) {
        const auto width = static_cast<std::uint32_t>(std::clamp(pen->width, 1, 255));
        word = width << 24 | std::uint32_t{pen->colour.r} << 16 | std::uint32_t{pen->colour.g} << 8 | pen->colour.b;
    }
    impl_->selectedPen.store(word, std::memory_order_relaxed);
}

void Canvas::selectFont(Font font) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    d.hasFont = font != nullptr;
    if (!font) return;
    d.font = *font;
    d.useFont();
}

void Canvas::polyline(const Point* points, int count) {
    if (count < 2) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    const std::uint32_t pen = d.selectedPen.load(std::memory_order_relaxed);
    if (pen == 0) return;
    const int reach = static_cast<int>(pen >> 24);
    const std::uint32_t value = d.word(
        rgb(static_cast<int>(pen >> 16 & 0xFF), static_cast<int>(pen >> 8 & 0xFF), static_cast<int>(pen & 0xFF)));
    const PolylineExtent extent = measurePolyline(points, count);
    // At the layout's own size the one- and two-pixel pens have footprints of their own (every
    // pen of the pictures is one of them); any other width or scale is the scaled rasterizer's,
    // whole device pixels of one exact test.
    if (!d.scaled() && reach == 1) {
        rasterizeThinSegments(d.pixels, points, count, value, extent);
    } else if (!d.scaled() && reach == 2) {
        rasterizeWidePolyline(d.pixels, points, count, value, extent);
    } else {
        rasterizeScaledPolyline(d.pixels, points, count, value, reach, d.eighths, extent);
    }
    d.touch(extent.left - reach, extent.top - reach, extent.right + reach + 1, extent.bottom + reach + 1);
}

void Canvas::frameRect(const Rect& r, Brush brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    const std::uint32_t v = d.word(brush->colour);
    // The border is as wide as a one-pixel pen at this scale.
    const Rect box = d.device(r);
    const int b = d.scaled() ? scaledPenWidth(1, d.eighths) : 1;
    const int bx = std::min(b, box.right - box.left), by = std::min(b, box.bottom - box.top);
    d.fill(box.left, box.top, box.right, box.top + by, v);
    d.fill(box.left, box.bottom - by, box.right, box.bottom, v);
    d.fill(box.left, box.top, box.left + bx, box.bottom, v);
    d.fill(box.right - bx, box.top, box.right, box.bottom, v);
    d.touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::fillRect(const Rect& r, Brush brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    const Rect box = d.device(r);
    d.fill(box.left, box.top, box.right, box.bottom, d.word(brush->colour));
    d.touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::textOut(int x, int y, const char* text, int length) {
    if (length <= 0) return;
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.hasFont || !d.text || d.shown.rendered < 0) return;
    char16_t buffer[shortText];
    std::u16string spill;
    const char16_t* chars = decodeText(text, length, d.font.symbol, buffer, spill);
    const std::uint32_t background = d.word(d.backgroundColour);
    const int width = d.text->drawText(d.shown.rendered, d.device(x), d.device(y), chars, length, d.word(d.textColour),
                                       d.backgroundMode == BackgroundMode::opaque ? &background : nullptr);
    // Glyphs may overhang their advance a little on either side.
    const int layoutWidth = layoutPixelsCovering(width, d.eighths);
    const int layoutCell = layoutPixelsCovering(d.shown.cellHeight, d.eighths);
    d.touch(x - 2, y, x + layoutWidth + 2, y + std::max(layoutCell, d.font.cellHeight));
}

Size Canvas::textExtent(const char* text, int length) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    if (!d.hasFont) return Size{0, 0};
    if (length <= 0 || d.font.rendered < 0) return Size{0, d.font.cellHeight};
    char16_t buffer[shortText];
    std::u16string spill;
    const char16_t* chars = decodeText(text, length, d.font.symbol, buffer, spill);
    return Size{textRenderer()->textWidth(d.font.rendered, chars, length), d.font.cellHeight};
}

void Canvas::setTextColour(Rgb colour) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->textColour = colour;
}

void Canvas::setBackgroundColour(Rgb colour) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->backgroundColour = colour;
}

void Canvas::setBackgroundMode(BackgroundMode mode) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->backgroundMode = mode;
}

Rect Canvas::clientRect() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return Rect{0, 0, impl_->width, impl_->height};
}

Rgb Canvas::pixel(int x, int y) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    if (x < 0 || y < 0) return rgb(0, 0, 0);
    const int px = static_cast<int>(static_cast<long long>(x) * d.eighths / 8);
    const int py = static_cast<int>(static_cast<long long>(y) * d.eighths / 8);
    if (px >= d.deviceWidth || py >= d.deviceHeight) return rgb(0, 0, 0);
    const std::uint32_t v = argbWord(d.format.order, d.at(px, py));
    return rgb(static_cast<int>(v >> 16 & 0xFF), static_cast<int>(v >> 8 & 0xFF), static_cast<int>(v & 0xFF));
}

void Canvas::setOutputCrop(const Rect& layoutRect) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->crop = layoutRect;
}

void Canvas::copyPixels(std::vector<std::uint32_t>& out, int* width, int* height) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    Rect r{0, 0, d.deviceWidth, d.deviceHeight};
    const Rect& c = d.crop;
    if (c.right > c.left && c.bottom > c.top) {
        const Rect b = d.device(c);
        r = Rect{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, d.deviceWidth),
                 std::min(b.bottom, d.deviceHeight)};
        if (r.right <= r.left || r.bottom <= r.top) r = Rect{0, 0, 0, 0};
    }
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    out.resize(static_cast<std::size_t>(*width) * *height);
    auto to = out.begin();
    for (int y = r.top; y < r.bottom; ++y) {
        const std::uint32_t* row = d.storage.get() + static_cast<std::ptrdiff_t>(y) * d.pixels.stride;
        if (d.format.order == PixelOrder::xrgb) {
            to = std::copy(row + r.left, row + r.right, to);
        } else {
            to = std::transform(row + r.left, row + r.right, to,
                                [](std::uint32_t w) { return argbWord(PixelOrder::xbgr, w); });
        }
    }
}

double Canvas::devicePixelRatio() const { return impl_->dpr; }

Canvas::ScaledStepUse Canvas::scaledStepUse() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const ScaledStepOffsets* o = impl_->scaled() ? impl_->scaledSteps.get() : nullptr;
    return ScaledStepUse{scaledStepOffsetSteps(o), scaledStepOffsetFootprints(o), scaledStepOffsetBytes(o)};
}

PixelBlock Canvas::pixels() const {
    const Impl& d = *impl_;
    return PixelBlock{d.storage.get(), d.pixels.stride, d.deviceWidth, d.deviceHeight, d.format.order};
}

Rect Canvas::takeDirtyRect() { return takeDirtyRegion().bounds(); }

void Canvas::holdDirty() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->held.clear();
    impl_->holding = true;
}

int Canvas::heldDirtyCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return static_cast<int>(impl_->held.size());
}

void Canvas::releaseHeldDirty(int first, int last) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(d.held.size()));
    for (int k = first; k < last; ++k) d.dirty.add(d.held[static_cast<std::size_t>(k)]);
}

void Canvas::endHeldDirty() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->held.clear();
    impl_->holding = false;
}

DirtyRegion Canvas::takeDirtyRegion() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const DirtyRegion region = impl_->dirty;
    impl_->dirty.clear();
    return region;
}

std::mutex& Canvas::mutex() const { return impl_->mutex; }

}  // namespace mv::raster
