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

#include "platform/canvas_qt.h"
#include "platform/line_rasterizer.h"
#include "platform/text_encoding.h"
#include "platform/vector_upper_state.h"

namespace mv::platform {

struct PenObject {
    Rgb colour;
    int width;
};
struct FontObject {
    QFont font;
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
    QFont font = fontWithCellHeight(symbol ? "Liberation Serif" : face, cellHeight);
    return new FontObject{font, cellHeight, QFontMetrics(font).ascent(), symbol};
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
    int curveStepsStride = 0;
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
    QFont font;
    int fontCell = 0;
    int fontAscent = 0;
    bool fontSymbol = false;
    Rgb textColour = rgb(0, 0, 0);
    Rgb backgroundColour = rgb(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::opaque;
    DirtyRegion dirty;
    mutable std::mutex mutex;

    void start(int w, int h, double ratio) {
        if (painter.isActive()) painter.end();
        width = std::max(w, 1);
        height = std::max(h, 1);
        dpr = ratio > 0 ? ratio : 1.0;
        const int deviceWidth = static_cast<int>(std::lround(width * dpr));
        const int deviceHeight = static_cast<int>(std::lround(height * dpr));
        image = QImage();
        storage.reset(new std::uint32_t[static_cast<std::size_t>(rowStride(deviceWidth)) * deviceHeight]);
        image = QImage(reinterpret_cast<uchar*>(storage.get()), deviceWidth, deviceHeight,
                       static_cast<qsizetype>(rowStride(deviceWidth)) * 4, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::black);
        const int stride = static_cast<int>(image.bytesPerLine() / sizeof(std::uint32_t));
        if (!curveSteps || curveStepsStride != stride) {
            curveSteps.reset(createCurveStepOffsets(stride));
            curveStepsStride = stride;
        }
        pixels = PixelTarget{reinterpret_cast<std::uint32_t*>(image.bits()), stride, image.width(), image.height(),
                             curveSteps.get()};
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Text in whole pixels too: the picture keeps its few colours (and exports losslessly).
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painterPen = 0;
        if (hasFont) painter.setFont(font);
        dirty.clear();
        dirty.add(Rect{0, 0, width, height});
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

Canvas::Canvas(int width, int height, double devicePixelRatio) : impl_(std::make_unique<Impl>()) {
    const PainterCallScope clean;
    impl_->start(width, height, devicePixelRatio);
}

Canvas::~Canvas() {
    const PainterCallScope clean;
    if (impl_->painter.isActive()) impl_->painter.end();
}

void Canvas::resize(int width, int height, double devicePixelRatio) {
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, devicePixelRatio);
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
    d.painter.setFont(d.font);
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
    if (d.dpr == 1.0 && reach == 1) {
        rasterizeThinSegments(d.pixels, points, count, value, extent);
    } else if (d.dpr == 1.0 && reach == 2) {
        rasterizeWidePolyline(d.pixels, points, count, value, extent);
    } else if (reach > 1) {
        // Scaled pictures (dpr above 1) are left to the painter, which scales the pen's footprint.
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
    const int w = r.right - r.left, h = r.bottom - r.top;
    d.painter.fillRect(QRect(r.left, r.top, w, 1), c);
    d.painter.fillRect(QRect(r.left, r.bottom - 1, w, 1), c);
    d.painter.fillRect(QRect(r.left, r.top, 1, h), c);
    d.painter.fillRect(QRect(r.right - 1, r.top, 1, h), c);
    d.touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::fillRect(const Rect& r, Brush brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), brush->qcolour);
    impl_->touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::textOut(int x, int y, const char* text, int length) {
    if (length <= 0) return;
    const PainterCallScope clean;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.hasFont) return;
    const QString s = decodeText(text, length, d.fontSymbol);
    const int width = QFontMetrics(d.font).horizontalAdvance(s);
    if (d.backgroundMode == BackgroundMode::opaque) {
        d.painter.fillRect(QRect(x, y, width, d.fontCell), toQColor(d.backgroundColour));
    }
    d.painter.setPen(toQColor(d.textColour));
    d.painterPen = 0;
    d.painter.drawText(QPoint(x, y + d.fontAscent), s);
    // Glyphs may overhang their advance a little on either side.
    d.touch(x - 2, y, x + width + 2, y + d.fontCell);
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
    const int px = static_cast<int>(std::floor(x * d.dpr)), py = static_cast<int>(std::floor(y * d.dpr));
    if (x < 0 || y < 0 || px >= d.image.width() || py >= d.image.height()) return rgb(0, 0, 0);
    const QRgb v = d.image.pixel(px, py);
    return rgb(qRed(v), qGreen(v), qBlue(v));
}

void Canvas::copyPixels(std::vector<std::uint32_t>& out, int* width, int* height) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const QImage& image = impl_->image;
    *width = image.width();
    *height = image.height();
    out.resize(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::copy(row, row + image.width(), out.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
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
