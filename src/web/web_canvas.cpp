// The canvas of the browser edition: the picture is a block of 32-bit pixels in the module's
// memory, in the byte order of the page's 2D canvas (red first), which the page copies to the
// screen region by region. Lines go through the shared rasterizers, rectangles are plain stores,
// text is drawn by the page's canvas text in the shipped fonts and written into the same pixels.
// At a layout scale other than 1 the pixels are device pixels, placed as the desktop places them.
#include <emscripten.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/canvas.h"
#include "platform/device_pixels.h"
#include "platform/line_rasterizer.h"
#include "platform/scaled_line_rasterizer.h"
#include "platform/text_code_points.h"
#include "web/web_canvas_access.h"

// Page side (web/marovelin_library.js): font choice, text measure and drawing into the pixels.
extern "C" {
int mvWebCreateFont(const char* face, int cellHeight, int symbol, int* ascent);
int mvWebTextWidth(int font, const char16_t* text, int length);
int mvWebDrawText(int font, int x, int y, const char16_t* text, int length, std::uint32_t colour,
                  std::uint32_t background, int opaque, std::uint32_t* pixels, int width, int height);
}

namespace mv::platform {

struct PenObject {
    Rgb colour;
    int width;
};
struct FontObject {
    int pageFont;
    int cellHeight;
    int ascent;
    bool symbol;
};
struct BrushObject {
    Rgb colour;
};

namespace {
// The 2D canvas's pixel layout read as a little-endian word: 0xAABBGGRR.
std::uint32_t pageWord(Rgb c) { return 0xFF000000u | std::uint32_t{c.b} << 16 | std::uint32_t{c.g} << 8 | c.r; }
Rgb fromPageWord(std::uint32_t w) { return rgb(w & 0xFF, w >> 8 & 0xFF, w >> 16 & 0xFF); }

// Text of at most this many bytes is drawn (longer text is cut, as no caption comes near it).
constexpr int textLimit = 256;
int decode(const char* text, int length, bool symbol, char16_t* out) {
    const int n = std::min(length, textLimit);
    for (int k = 0; k < n; ++k) out[k] = decodeTextByte(static_cast<unsigned char>(text[k]), symbol);
    return n;
}
}  // namespace

Pen createPen(int width, Rgb colour) { return new PenObject{colour, width}; }
Font createFont(const char* face, int cellHeight, bool symbol) {
    int ascent = 0;
    const int id = mvWebCreateFont(face, cellHeight, symbol ? 1 : 0, &ascent);
    return new FontObject{id, cellHeight, ascent, symbol};
}
Brush createBrush(Rgb colour) { return new BrushObject{colour}; }
void deletePen(Pen pen) { delete pen; }
void deleteFont(Font font) { delete font; }
void deleteBrush(Brush brush) { delete brush; }
Rgb penColour(Pen pen) { return pen->colour; }
int penWidth(Pen pen) { return pen->width; }

struct Canvas::Impl {
    std::unique_ptr<std::uint32_t[]> storage;
    PixelTarget pixels{nullptr, 0, 0, 0};
    struct DeleteOffsets {
        void operator()(CurveStepOffsets* o) const { deleteCurveStepOffsets(o); }
    };
    std::unique_ptr<CurveStepOffsets, DeleteOffsets> curveSteps;
    struct DeleteScaledOffsets {
        void operator()(ScaledStepOffsets* o) const { deleteScaledStepOffsets(o); }
    };
    std::unique_ptr<ScaledStepOffsets, DeleteScaledOffsets> scaledSteps;
    // Layout pixels, and the device pixels they cover at quarters / 4 each (4: the same).
    int width = 0, height = 0;
    int quarters = 4;
    int deviceWidth = 0, deviceHeight = 0;
    std::atomic<std::uint32_t> selectedPen{0};
    bool hasFont = false;
    FontObject font{0, 0, 0, false};
    // The selected font as drawn at this scale, and the fonts made at this scale so far (a
    // handful: the Palette's), so that selecting one costs no page call.
    FontObject shownFont{0, 0, 0, false};
    struct ScaledFont {
        int layoutFont;
        FontObject shown;
    };
    std::vector<ScaledFont> scaledFonts;
    Rgb textColour = rgb(0, 0, 0);
    Rgb backgroundColour = rgb(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::opaque;
    DirtyRegion dirty;
    Rect outputCrop{0, 0, 0, 0};
    std::atomic<std::uint32_t> generation{0};
    mutable std::mutex mutex;

    bool scaled() const { return quarters != 4; }

    void start(int w, int h, int q) {
        width = std::max(w, 1);
        height = std::max(h, 1);
        quarters = std::clamp(q, 1, 64);
        deviceWidth = std::max(toDevicePixels(width, quarters), 1);
        deviceHeight = std::max(toDevicePixels(height, quarters), 1);
        const std::size_t count = static_cast<std::size_t>(deviceWidth) * deviceHeight;
        storage.reset(new std::uint32_t[count]);
        std::fill(storage.get(), storage.get() + count, pageWord(rgb(0, 0, 0)));
        // The page hands the rows to its canvas as they are, so a row is exactly as long as the picture.
        if (!curveSteps || pixels.stride != deviceWidth) {
            curveSteps.reset(createCurveStepOffsets(deviceWidth));
            scaledSteps.reset();
        }
        if (scaled() && !scaledSteps) scaledSteps.reset(createScaledStepOffsets(deviceWidth));
        pixels = PixelTarget{storage.get(), deviceWidth, deviceWidth, deviceHeight, curveSteps.get(), scaledSteps.get()};
        scaledFonts.clear();
        if (hasFont) useFont();
        dirty.clear();
        dirty.add(Rect{0, 0, width, height});
        generation.fetch_add(1, std::memory_order_relaxed);
    }

    void useFont() {
        shownFont = font;
        if (!scaled()) return;
        auto found = std::find_if(scaledFonts.begin(), scaledFonts.end(),
                                  [&](const ScaledFont& f) { return f.layoutFont == font.pageFont; });
        if (found == scaledFonts.end()) {
            FontObject shown = font;
            shown.cellHeight = scaledCellHeight(font.cellHeight, quarters);
            shown.pageFont = mvWebCreateFont("", shown.cellHeight, font.symbol ? 1 : 0, &shown.ascent);
            scaledFonts.push_back(ScaledFont{font.pageFont, shown});
            found = scaledFonts.end() - 1;
        }
        shownFont = found->shown;
    }

    // Layout rectangles clipped to the picture, for the region drawn.
    void touch(int left, int top, int right, int bottom) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
        if (left >= right || top >= bottom) return;
        dirty.add(Rect{left, top, right, bottom});
    }

    // Device pixels, clipped to the picture.
    void fill(int left, int top, int right, int bottom, std::uint32_t value) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, deviceWidth);
        bottom = std::min(bottom, deviceHeight);
        for (int y = top; y < bottom; ++y) {
            std::uint32_t* row = storage.get() + static_cast<std::ptrdiff_t>(y) * deviceWidth;
            std::fill(row + left, row + std::max(left, right), value);
        }
    }

    Rect device(const Rect& r) const { return deviceRectOf(r, quarters); }
};

Canvas::Canvas(int width, int height, double) : impl_(std::make_unique<Impl>()) { impl_->start(width, height, 4); }
Canvas::~Canvas() = default;

void Canvas::resize(int width, int height, double) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, 4);
}

// The page shows the canvas either one canvas pixel per device pixel (drawn at the layout scale)
// or scaled up by a whole number of device pixels (drawn at scale 1).
void Canvas::resizeScaled(int width, int height, int scaleQuarters, double) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, scaleQuarters);
}
int Canvas::scaleQuarters() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->quarters;
}
std::uint32_t Canvas::generation() const { return impl_->generation.load(std::memory_order_relaxed); }
Rect Canvas::deviceRect(const Rect& layoutRect) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->device(layoutRect);
}
Rect Canvas::windowRect(const Rect& layoutRect) const { return deviceRect(layoutRect); }

void Canvas::setOutputCrop(const Rect& layoutRect) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->outputCrop = layoutRect;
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
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->hasFont = font != nullptr;
    if (!font) return;
    impl_->font = *font;
    impl_->useFont();
}

void Canvas::polyline(const Point* points, int count) {
    if (count < 2) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    const std::uint32_t pen = d.selectedPen.load(std::memory_order_relaxed);
    if (pen == 0) return;
    const int reach = static_cast<int>(pen >> 24);
    const std::uint32_t value = pageWord(rgb(pen >> 16 & 0xFF, pen >> 8 & 0xFF, pen & 0xFF));
    const PolylineExtent extent = measurePolyline(points, count);
    if (d.scaled()) {
        rasterizeScaledPolyline(d.pixels, points, count, value, reach, d.quarters, extent);
    } else if (reach == 1) {
        rasterizeThinSegments(d.pixels, points, count, value, extent);
    } else {
        rasterizeWidePolyline(d.pixels, points, count, value, extent);
    }
    d.touch(extent.left - reach, extent.top - reach, extent.right + reach + 1, extent.bottom + reach + 1);
}

void Canvas::frameRect(const Rect& r, Brush brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    const std::uint32_t v = pageWord(brush->colour);
    // The border is as wide as a one-pixel pen at this scale.
    const Rect box = d.device(r);
    const int b = d.scaled() ? scaledPenWidth(1, d.quarters) : 1;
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
    d.fill(box.left, box.top, box.right, box.bottom, pageWord(brush->colour));
    d.touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::textOut(int x, int y, const char* text, int length) {
    if (length <= 0) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.hasFont) return;
    char16_t chars[textLimit];
    const int n = decode(text, length, d.font.symbol, chars);
    const int width = mvWebDrawText(d.shownFont.pageFont, toDevicePixels(x, d.quarters), toDevicePixels(y, d.quarters),
                                    chars, n, pageWord(d.textColour), pageWord(d.backgroundColour),
                                    d.backgroundMode == BackgroundMode::opaque, d.storage.get(), d.deviceWidth,
                                    d.deviceHeight);
    // Glyphs may overhang their advance a little on either side.
    const int layoutWidth = layoutPixelsCovering(width, d.quarters);
    const int layoutCell = layoutPixelsCovering(d.shownFont.cellHeight, d.quarters);
    d.touch(x - 2, y, x + layoutWidth + 2, y + std::max(layoutCell, d.font.cellHeight));
}

Size Canvas::textExtent(const char* text, int length) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    if (!d.hasFont) return Size{0, 0};
    if (length <= 0) return Size{0, d.font.cellHeight};
    char16_t chars[textLimit];
    const int n = decode(text, length, d.font.symbol, chars);
    return Size{mvWebTextWidth(d.font.pageFont, chars, n), d.font.cellHeight};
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
    const int px = static_cast<int>(static_cast<long long>(x) * d.quarters / 4);
    const int py = static_cast<int>(static_cast<long long>(y) * d.quarters / 4);
    if (x < 0 || y < 0 || px >= d.deviceWidth || py >= d.deviceHeight) return rgb(0, 0, 0);
    return fromPageWord(d.storage[static_cast<std::size_t>(py) * d.deviceWidth + px]);
}

void Canvas::copyPixels(std::vector<std::uint32_t>& out, int* width, int* height) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    Rect r{0, 0, d.deviceWidth, d.deviceHeight};
    const Rect& c = d.outputCrop;
    if (c.right > c.left && c.bottom > c.top) {
        const Rect b = d.device(c);
        r = Rect{std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, d.deviceWidth), std::min(b.bottom, d.deviceHeight)};
        if (r.right <= r.left || r.bottom <= r.top) r = Rect{0, 0, 0, 0};
    }
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    out.resize(static_cast<std::size_t>(*width) * *height);
    std::size_t k = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const Rgb p = fromPageWord(d.storage[static_cast<std::size_t>(y) * d.deviceWidth + x]);
            out[k++] = 0xFF000000u | std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b;
        }
    }
}

double Canvas::devicePixelRatio() const { return 1.0; }

Rect Canvas::takeDirtyRect() { return takeDirtyRegion().bounds(); }

DirtyRegion Canvas::takeDirtyRegion() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const DirtyRegion region = impl_->dirty;
    impl_->dirty.clear();
    return region;
}

std::mutex& Canvas::mutex() const { return impl_->mutex; }


}  // namespace mv::platform

namespace mv::web {

const std::uint32_t* canvasPagePixels(const platform::Canvas& canvas) { return canvas.impl()->storage.get(); }

}  // namespace mv::web
