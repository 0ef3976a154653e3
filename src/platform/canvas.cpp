#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>

#include "platform/canvas_qt.h"
#include "platform/text_encoding.h"

namespace mv {

struct PenObject {
    Rgb colour;
    int width;
    QPen pen;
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

Pen createPen(int width, Rgb colour) {
    QPen pen(toQColor(colour));
    pen.setWidth(width);
    // Wide pens end and join round, so a polyline of segments has no gaps.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return new PenObject{colour, width, pen};
}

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

struct Canvas::Impl {
    QImage image;
    QPainter painter;
    double dpr = 1.0;
    int width = 0, height = 0;
    // Copies of the selected objects, so that they survive a resize (a new painter) and the
    // release of the object itself.
    bool hasPen = false;
    QPen pen;
    int penReach = 0;
    bool hasFont = false;
    QFont font;
    int fontCell = 0;
    int fontAscent = 0;
    bool fontSymbol = false;
    Rgb textColour = rgb(0, 0, 0);
    Rgb backgroundColour = rgb(255, 255, 255);
    BackgroundMode backgroundMode = BackgroundMode::opaque;
    Rect dirty{0, 0, 0, 0};
    mutable std::mutex mutex;

    void start(int w, int h, double ratio) {
        if (painter.isActive()) painter.end();
        width = std::max(w, 1);
        height = std::max(h, 1);
        dpr = ratio > 0 ? ratio : 1.0;
        image = QImage(static_cast<int>(std::lround(width * dpr)), static_cast<int>(std::lround(height * dpr)),
                       QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::black);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Text in whole pixels too: the picture keeps its few colours (and exports losslessly).
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        if (hasPen) painter.setPen(pen);
        if (hasFont) painter.setFont(font);
        dirty = Rect{0, 0, width, height};
    }

    void touch(int left, int top, int right, int bottom) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, width);
        bottom = std::min(bottom, height);
        if (left >= right || top >= bottom) return;
        if (dirty.left >= dirty.right) {
            dirty = Rect{left, top, right, bottom};
        } else {
            dirty = Rect{std::min(dirty.left, left), std::min(dirty.top, top), std::max(dirty.right, right),
                         std::max(dirty.bottom, bottom)};
        }
    }
};

Canvas::Canvas(int width, int height, double devicePixelRatio) : impl_(std::make_unique<Impl>()) {
    impl_->start(width, height, devicePixelRatio);
}

Canvas::~Canvas() {
    if (impl_->painter.isActive()) impl_->painter.end();
}

void Canvas::resize(int width, int height, double devicePixelRatio) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->start(width, height, devicePixelRatio);
}

void Canvas::selectPen(Pen pen) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    d.hasPen = pen != nullptr;
    if (!pen) return;
    d.pen = pen->pen;
    d.penReach = pen->width;
    d.painter.setPen(d.pen);
}

void Canvas::selectFont(Font font) {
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
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.hasPen) return;
    static_assert(sizeof(Point) == sizeof(QPoint), "points are passed to the painter as they are");
    if (d.penReach > 1) {
        d.painter.drawPolyline(reinterpret_cast<const QPoint*>(points), count);
    } else {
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
    int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int k = 1; k < count; ++k) {
        left = std::min(left, points[k].x);
        right = std::max(right, points[k].x);
        top = std::min(top, points[k].y);
        bottom = std::max(bottom, points[k].y);
    }
    const int reach = d.penReach;
    d.touch(left - reach, top - reach, right + reach + 1, bottom + reach + 1);
}

void Canvas::frameRect(const Rect& r, Brush brush) {
    if (r.right <= r.left || r.bottom <= r.top) return;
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
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), brush->qcolour);
    impl_->touch(r.left, r.top, r.right, r.bottom);
}

void Canvas::textOut(int x, int y, const char* text, int length) {
    if (length <= 0) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& d = *impl_;
    if (!d.hasFont) return;
    const QString s = decodeText(text, length, d.fontSymbol);
    const int width = QFontMetrics(d.font).horizontalAdvance(s);
    if (d.backgroundMode == BackgroundMode::opaque) {
        d.painter.fillRect(QRect(x, y, width, d.fontCell), toQColor(d.backgroundColour));
    }
    d.painter.setPen(toQColor(d.textColour));
    d.painter.drawText(QPoint(x, y + d.fontAscent), s);
    if (d.hasPen) d.painter.setPen(d.pen);
    // Glyphs may overhang their advance a little on either side.
    d.touch(x - 2, y, x + width + 2, y + d.fontCell);
}

Size Canvas::textExtent(const char* text, int length) {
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
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const Impl& d = *impl_;
    const int px = static_cast<int>(std::floor(x * d.dpr)), py = static_cast<int>(std::floor(y * d.dpr));
    if (x < 0 || y < 0 || px >= d.image.width() || py >= d.image.height()) return rgb(0, 0, 0);
    const QRgb v = d.image.pixel(px, py);
    return rgb(qRed(v), qGreen(v), qBlue(v));
}

bool Canvas::savePng(const char* path) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->image.save(QString::fromLocal8Bit(path), "PNG");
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
    const Rect r = impl_->dirty;
    impl_->dirty = Rect{0, 0, 0, 0};
    return r;
}

std::mutex& Canvas::mutex() const { return impl_->mutex; }

const QImage& canvasImage(const Canvas& canvas) { return canvas.impl()->image; }
const QFont& qtFont(Font font) { return font->font; }
int fontAscent(Font font) { return font->ascent; }

}  // namespace mv
