#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "platform/canvas_qt.h"
#include "platform/device_pixels.h"
#include "platform/line_rasterizer.h"
#include "platform/scaled_line_rasterizer.h"
#include "platform/text_encoding.h"
#include "platform/vector_upper_state.h"

namespace mv::platform {

struct PenObject {
    Rgb colour;
    int width;
};
struct FontObject {
    QFont font;
    QString face;
    int cellHeight;
    int ascent;
    bool symbol;
};
struct BrushObject {
    Rgb colour;
    QColor qcolour;
};

namespace {
QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QPen makeQPen(int width, Rgb colour) {
    QPen pen(toQColor(colour));
    pen.setWidth(width);
    // Wide pens end and join round, so a polyline of segments has no gaps.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The pixel size whose character cell (ascent plus descent) is as tall as asked.
QFont fontWithCellHeight(const char* face, int cellHeight) {
    QFont font;
    font.setFamilies({QString::fromLatin1(face), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    for (int pixels = cellHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= cellHeight) break;
    }
    return font;
}
}  // namespace

Pen createPen(int width, Rgb colour) { return new PenObject{colour, width}; }

Font createFont(const char* face, int cellHeight, bool symbol) {
    const char* used = symbol ? "Liberation Serif" : face;
    QFont font = fontWithCellHeight(used, cellHeight);
    return new FontObject{font, QString::fromLatin1(used), cellHeight, QFontMetrics(font).ascent(), symbol};
}

Brush createBrush(Rgb colour) { return new BrushObject{colour, toQColor(colour)}; }
void deletePen(Pen pen) { delete pen; }
void deleteFont(Font font) { delete font; }
void deleteBrush(Brush brush) { delete brush; }
Rgb penColour(Pen pen) { return pen->colour; }
int penWidth(Pen pen) { return pen->width; }

namespace {
// Pixels per image row: the width rounded up to whole cache lines (16 pixels), plus one more
// line when that makes an even number of lines. A curve's segment runs down a narrow strip of
// many rows; with a row length of an even number of lines (1280 pixels is 80 lines) the rows of
// such a strip share a few cache sets and keep pushing each other out of the first-level cache.
int rowStride(int width) {
    const int lines = (width + 15) / 16;
    return 16 * (lines % 2 == 0 ? lines + 1 : lines);
}
}  // namespace

// Every call that may reach the toolkit's painter starts with a PainterCallScope (declared before
// the lock, so it clears the vector registers' upper halves last, after the lock is released).
struct Canvas::Impl {
    // The picture's memory, owned here so that its rows can have the length chosen above.
    std::unique_ptr<std::uint32_t[]> storage;
    QImage image;
    QPainter painter;
    // The image's pixels, for the lines drawn without the painter; both write the same memory.
    PixelTarget pixels{nullptr, 0, 0, 0};
    // The curves' segment shapes as offsets in rows of this length.
    struct DeleteOffsets {
        void operator()(CurveStepOffsets* o) const { deleteCurveStepOffsets(o); }
    };
    std::unique_ptr<CurveStepOffsets, DeleteOffsets> curveSteps;
    struct DeleteScaledOffsets {
        void operator()(ScaledStepOffsets* o) const { deleteScaledStepOffsets(o); }
    };
    std::unique_ptr<ScaledStepOffsets, DeleteScaledOffsets> scaledSteps;
    int curveStepsStride = 0;
    // Device pixels per layout pixel, in quarters (4: the layout's own size), and the screen's
    // device-pixel ratio, which only says how large the picture shows on the screen.
    int quarters = 4;
    double dpr = 1.0;
    int width = 0, height = 0;
    // Copies of the selected objects, so that they survive a resize (a new painter) and the
    // release of the object itself.
    // The selected pen as one word, width in the top byte and colour below (0: none). Selecting
    // a pen happens twice per curve segment and costs one store, without the lock: only the
    // thread that draws selects, and it reads the word back when it draws.
    std::atomic<std::uint32_t> selectedPen{0};
    // The pen the painter holds, in the same form (0: none, or the text colour); the painter
    // gets a pen only when it draws a line itself.
    std::uint32_t painterPen = 0;
    bool hasFont = false;
    QFont font;         // as the layout measures it
    QFont shownFont;    // as it is drawn: at the picture's scale
    int fontCell = 0;
    int fontAscent = 0;
    int shownCell = 0;
    int shownAscent = 0;
    bool fontSymbol = false;
    QString fontFace;
    // The fonts made at this scale so far (a handful), so that selecting one costs no set-up.
    struct ScaledFont {
        QString face;
        int cellHeight;
        QFont font;
        int cell;
        int ascent;
    };
    std::vector<ScaledFont> scaledFonts;
    Rgb textColour = rgb(0, 0, 0);
    Rgb backgroundColour = rgb(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::opaque;
    DirtyRegion dirty;
    Rect crop{0, 0, 0, 0};
    std::atomic<std::uint32_t> generation{0};
    mutable std::mutex mutex;

    // The device pixels that savePng and copyPixels give.
    QRect output() const {
        const QRect whole = image.rect();
        if (crop.left >= crop.right || crop.top >= crop.bottom) return whole;
        return deviceRect(crop.left, crop.top, crop.right, crop.bottom) & whole;
    }

    bool scaled() const { return quarters != 4; }
    // A layout coordinate in device pixels, rounded half up.
    int device(int v) const { return toDevicePixels(v, quarters); }

    void start(int w, int h, int q, double ratio) {
        if (painter.isActive()) painter.end();
        width = std::max(w, 1);
        height = std::max(h, 1);
        quarters = std::clamp(q, 1, 64);
        dpr = ratio > 0 ? ratio : 1.0;
        const int deviceWidth = device(width);
        const int deviceHeight = device(height);
        image = QImage();
        storage.reset(new std::uint32_t[static_cast<std::size_t>(rowStride(deviceWidth)) * deviceHeight]);
        image = QImage(reinterpret_cast<uchar*>(storage.get()), deviceWidth, deviceHeight,
                       static_cast<qsizetype>(rowStride(deviceWidth)) * 4, QImage::Format_RGB32);
        image.fill(Qt::black);
        const int stride = static_cast<int>(image.bytesPerLine() / sizeof(std::uint32_t));
        if (!curveSteps || curveStepsStride != stride) {
            curveSteps.reset(createCurveStepOffsets(stride));
            scaledSteps.reset(createScaledStepOffsets(stride));
            curveStepsStride = stride;
        }
        pixels = PixelTarget{reinterpret_cast<std::uint32_t*>(image.bits()), stride, image.width(), image.height(),
                             curveSteps.get(), scaledSteps.get()};
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Text in whole pixels too: the picture keeps its few colours (and exports losslessly).
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painterPen = 0;
        scaledFonts.clear();
        if (hasFont) useFont();
        dirty.clear();
        dirty.add(Rect{0, 0, width, height});
        generation.fetch_add(1, std::memory_order_relaxed);
    }

    // The selected font as drawn at this scale.
    void useFont() {
        shownFont = font;
        shownCell = fontCell;
        shownAscent = fontAscent;
        if (scaled()) {
            const int cellHeight = scaledCellHeight(fontCell, quarters);
            auto found = std::find_if(scaledFonts.begin(), scaledFonts.end(), [&](const ScaledFont& f) {
                return f.cellHeight == fontCell && f.face == fontFace;
            });
            if (found == scaledFonts.end()) {
                const QFont made = fontWithCellHeight(fontFace.toLatin1().constData(), cellHeight);
                scaledFonts.push_back(ScaledFont{fontFace, fontCell, made, cellHeight, QFontMetrics(made).ascent()});
                found = scaledFonts.end() - 1;
            }
            shownFont = found->font;
            shownCell = found->cell;
            shownAscent = found->ascent;
        }
        painter.setFont(shownFont);
    }

    // The device pixels of a layout rectangle.
    QRect deviceRect(int left, int top, int right, int bottom) const {
        const Rect d = deviceRectOf(Rect{left, top, right, bottom}, quarters);
        return QRect(d.left, d.top, d.right - d.left, d.bottom - d.top);
    }

    void usePen(std::uint32_t pen) {
        if (painterPen == pen) return;
        painter.setPen(makeQPen(static_cast<int>(pen >> 24), rgb(pen >> 16 & 0xFF, pen >> 8 & 0xFF, pen & 0xFF)));
        painterPen = pen;
    }

    void touch(int left, int top, int right, int bottom) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
        dirty.add(Rect{left, top, right, bottom});
    }
};

namespace {
int quartersOf(double ratio) { return std::max(1, static_cast<int>(std::lround((ratio > 0 ? ratio : 1.0) * 4))); }
}  // namespace

Canvas::Canvas(int width, int height, double devicePixelRatio) : impl_(std::make_unique<Impl>()) {
    const PainterCallScope clean;
    impl_->start(width, height, quartersOf(devicePixelRatio), devicePixelRatio);
}

Canvas::~Canvas() {
    const PainterCallScope clean;
    if (impl_->painter.isActive()) impl_->painter.end();
}

void Canvas::resize(int width, int height, double devicePixelRatio) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, quartersOf(devicePixelRatio), devicePixelRatio);
}

void Canvas::resizeScaled(int width, int height, int scaleQuarters, double devicePixelRatio) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, scaleQuarters, devicePixelRatio);
}

std::uint32_t Canvas::generation() const { return impl_->generation.load(std::memory_order_relaxed); }

int Canvas::scaleQuarters() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->quarters;
}

Rect Canvas::windowRect(const Rect& r) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const QRect q = impl_->deviceRect(r.left, r.top, r.right, r.bottom);
    const Rect d{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
    const double dpr = impl_->dpr;
    if (dpr == 1.0) return d;
    return Rect{static_cast<int>(std::floor(d.left / dpr)), static_cast<int>(std::floor(d.top / dpr)),
                static_cast<int>(std::ceil(d.right / dpr)), static_cast<int>(std::ceil(d.bottom / dpr))};
}

Rect Canvas::deviceRect(const Rect& r) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const QRect d = impl_->deviceRect(r.left, r.top, r.right, r.bottom);
    return Rect{d.left(), d.top(), d.left() + d.width(), d.top() + d.height()};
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
    d.font = font->font;
    d.fontCell = font->cellHeight;
    d.fontAscent = font->ascent;
    d.fontSymbol = font->symbol;
    d.fontFace = font->face;
    d.useFont();
}

void Canvas::polyline(const Point* points, int count) {
    if (count < 2) return;
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    const std::uint32_t pen = d.selectedPen.load(std::memory_order_relaxed);
    if (pen == 0) return;
    const int reach = static_cast<int>(pen >> 24);
    static_assert(sizeof(Point) == sizeof(QPoint), "points are passed to the painter as they are");
    // Format_RGB32: 0xFFRRGGBB.
    const std::uint32_t value = 0xFF000000u | (pen & 0xFFFFFFu);
    const PolylineExtent extent = measurePolyline(points, count);
    if (d.scaled()) {
        rasterizeScaledPolyline(d.pixels, points, count, value, reach, d.quarters, extent);
    } else if (reach == 1) {
        rasterizeThinSegments(d.pixels, points, count, value, extent);
    } else if (reach == 2) {
        rasterizeWidePolyline(d.pixels, points, count, value, extent);
    } else if (reach > 2) {
        d.usePen(pen);
        d.painter.drawPolyline(reinterpret_cast<const QPoint*>(points), count);
    } else {
        d.usePen(pen);
        // A thin polyline is drawn as its separate segments: the painter's thin-line stroker
        // puts a stray pixel beside sharp joins, which the two-pixel eraser would not cover.
        QLine lines[32];
        for (int k = 0; k + 1 < count;) {
            int n = 0;
            for (; n < 32 && k + 1 < count; ++n, ++k) {
                lines[n] = QLine(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y);
            }
            d.painter.drawLines(lines, n);
        }
    }
    d.touch(extent.left - reach, extent.top - reach, extent.right + reach + 1, extent.bottom + reach + 1);
}

void Canvas::frameRect(const Rect& r, Brush brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    const QColor c = brush->qcolour;
    // The border is as wide as a one-pixel pen at this scale.
    const QRect box = d.deviceRect(r.left, r.top, r.right, r.bottom);
    const int b = d.scaled() ? scaledPenWidth(1, d.quarters) : 1;
    const int w = box.width(), h = box.height();
    d.painter.fillRect(QRect(box.left(), box.top(), w, std::min(b, h)), c);
    d.painter.fillRect(QRect(box.left(), box.top() + h - std::min(b, h), w, std::min(b, h)), c);
    d.painter.fillRect(QRect(box.left(), box.top(), std::min(b, w), h), c);
    d.painter.fillRect(QRect(box.left() + w - std::min(b, w), box.top(), std::min(b, w), h), c);
    d.touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::fillRect(const Rect& r, Brush brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->painter.fillRect(impl_->deviceRect(r.left, r.top, r.right, r.bottom), brush->qcolour);
    impl_->touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::textOut(int x, int y, const char* text, int length) {
    if (length <= 0) return;
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.hasFont) return;
    const QString s = decodeText(text, length, d.fontSymbol);
    const int width = QFontMetrics(d.shownFont).horizontalAdvance(s);
    const int dx = d.device(x), dy = d.device(y);
    if (d.backgroundMode == BackgroundMode::opaque) {
        d.painter.fillRect(QRect(dx, dy, width, d.shownCell), toQColor(d.backgroundColour));
    }
    d.painter.setPen(toQColor(d.textColour));
    d.painterPen = 0;
    d.painter.drawText(QPoint(dx, dy + d.shownAscent), s);
    // Glyphs may overhang their advance a little on either side.
    const int layoutWidth = layoutPixelsCovering(width, d.quarters);
    const int layoutCell = layoutPixelsCovering(d.shownCell, d.quarters);
    d.touch(x - 2, y, x + layoutWidth + 2, y + std::max(layoutCell, d.fontCell));
}

Size Canvas::textExtent(const char* text, int length) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    if (!d.hasFont) return Size{0, 0};
    if (length <= 0) return Size{0, d.fontCell};
    const QString s = decodeText(text, length, d.fontSymbol);
    return Size{QFontMetrics(d.font).horizontalAdvance(s), d.fontCell};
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
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    const int px = static_cast<int>(std::floor(x * d.quarters / 4.0)), py = static_cast<int>(std::floor(y * d.quarters / 4.0));
    if (x < 0 || y < 0 || px >= d.image.width() || py >= d.image.height()) return rgb(0, 0, 0);
    const QRgb v = d.image.pixel(px, py);
    return rgb(qRed(v), qGreen(v), qBlue(v));
}

void Canvas::setOutputCrop(const Rect& layoutRect) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->crop = layoutRect;
}

void Canvas::copyPixels(std::vector<std::uint32_t>& out, int* width, int* height) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const QImage& image = impl_->image;
    const QRect r = impl_->output();
    *width = r.width();
    *height = r.height();
    out.resize(static_cast<std::size_t>(r.width()) * r.height());
    for (int y = 0; y < r.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(r.top() + y)) + r.left();
        std::copy(row, row + r.width(), out.begin() + static_cast<std::ptrdiff_t>(y) * r.width());
    }
}

double Canvas::devicePixelRatio() const { return impl_->dpr; }

Rect Canvas::takeDirtyRect() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Rect r = impl_->dirty.bounds();
    impl_->dirty.clear();
    return r;
}

DirtyRegion Canvas::takeDirtyRegion() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const DirtyRegion r = impl_->dirty;
    impl_->dirty.clear();
    return r;
}

std::mutex& Canvas::mutex() const { return impl_->mutex; }

const QImage& canvasImage(const Canvas& canvas) { return canvas.impl()->image; }
const QFont& qtFont(Font font) { return font->font; }
int fontAscent(Font font) { return font->ascent; }

}  // namespace mv::platform
