/*
 * Draws and measures text with Qt for the raster code, straight into a canvas's pixels.
 * QtTextRenderer keeps every font it has made in a list, and a font's index there is the handle
 * that callers pass back. The surfaces it hands out paint through their own QPainter but look
 * fonts up in the renderer's list under its mutex, so the renderer must outlive them; it is a
 * function-local static for the whole program. Entries are never removed or changed, which keeps
 * handles and references valid.
 */
#include "desktop/qt_text_renderer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <deque>
#include <mutex>

#include "raster/vector_upper_state.h"

namespace mv::desktop {

namespace {

// The pixel size whose character cell (ascent plus descent) is as tall as asked.
QFont fontWithCellHeight(const QString& face, int cellHeight) {
    QFont font;
    font.setFamilies({face, QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    // Tries sizes downwards and stops at the first, hence largest, that fits. If 16 pixels measure
    // 19 high and 14 measure 16, a cell of 16 gets 14. The cell may end up shorter than asked;
    // size 2 is the last tried, and a height of 1 or less leaves the font's default size.
    for (int pixels = cellHeight; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= cellHeight) break;
    }
    return font;
}

// The face and cell height are the key createFont searches by; the ascent is stored so that
// drawing need not measure it again.
struct MadeFont {
    QString face;
    int cellHeight;
    QFont font;
    int ascent;
};

// The length counts 16-bit units, so a character outside the basic plane counts as two. The
// QString holds its own copy of the text.
QString fromUtf16(const char16_t* text, int length) { return QString(reinterpret_cast<const QChar*>(text), length); }

// Text into one canvas's pixels through a painter that lives as long as they do.
class QtTextSurface final : public TextSurface {
public:
    // The image wraps the block's memory without copying, so the pixels must outlive this surface.
    // The stride is in pixels of four bytes: 640 becomes 2560 bytes a line.
    QtTextSurface(const PixelBlock& block, const std::deque<MadeFont>& fonts, std::mutex& fontsMutex)
        : image_(reinterpret_cast<uchar*>(block.pixels), block.width, block.height,
                 static_cast<qsizetype>(block.stride) * 4, QImage::Format_RGB32),
          fonts_(fonts),
          fontsMutex_(fontsMutex) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setRenderHint(QPainter::TextAntialiasing, false);
    }
    ~QtTextSurface() override {
        const PainterCallScope clean;
        // Ended here so that the painter finishes inside the scope above, while the image still
        // exists.
        painter_.end();
    }

    int drawText(int font, int x, int y, const char16_t* text, int length, std::uint32_t colour,
                 const std::uint32_t* background) override {
        const PainterCallScope clean;
        const MadeFont* made = nullptr;
        {
            // The lock covers only the lookup, because createFont may be adding to the deque on
            // another thread. The entry itself stays put, so the pointer is used after unlocking.
            std::lock_guard<std::mutex> lock(fontsMutex_);
            made = &fonts_[static_cast<std::size_t>(font)];
        }
        if (font != current_) {
            painter_.setFont(made->font);
            current_ = font;
        }
        const QString s = fromUtf16(text, length);
        const int width = QFontMetrics(made->font).horizontalAdvance(s);
        if (background) painter_.fillRect(QRect(x, y, width, made->cellHeight), QColor::fromRgb(*background));
        painter_.setPen(QColor::fromRgb(colour));
        // QPainter places text by its baseline while callers give the top of the cell: y = 100
        // with an ascent of 13 draws at 113.
        painter_.drawText(QPoint(x, y + made->ascent), s);
        return width;
    }

private:
    // Declared before the painter so that it is destroyed after it.
    QImage image_;
    QPainter painter_;
    const std::deque<MadeFont>& fonts_;
    std::mutex& fontsMutex_;
    // No font has index -1, so the first drawText always sets the painter's font.
    int current_ = -1;
};

class QtTextRenderer final : public TextRenderer {
public:
    int createFont(const char* face, int cellHeight, bool symbol, int* ascent) override {
        const PainterCallScope clean;
        // The symbol bytes are drawn as the Greek letters and signs of a serif face that has them.
        const QString used = symbol ? QStringLiteral("Liberation Serif") : QString::fromLatin1(face);
        // Held over both search and insertion, so two threads asking for the same font cannot add
        // it twice.
        std::lock_guard<std::mutex> lock(mutex_);
        for (std::size_t k = 0; k < fonts_.size(); ++k) {
            if (fonts_[k].cellHeight == cellHeight && fonts_[k].face == used) {
                *ascent = fonts_[k].ascent;
                return static_cast<int>(k);
            }
        }
        const QFont font = fontWithCellHeight(used, cellHeight);
        fonts_.push_back(MadeFont{used, cellHeight, font, QFontMetrics(font).ascent()});
        *ascent = fonts_.back().ascent;
        return static_cast<int>(fonts_.size() - 1);
    }

    int textWidth(int font, const char16_t* text, int length) override {
        const PainterCallScope clean;
        return QFontMetrics(made(font).font).horizontalAdvance(fromUtf16(text, length));
    }

    std::unique_ptr<TextSurface> surface(const PixelBlock& pixels) override {
        return std::make_unique<QtTextSurface>(pixels, fonts_, mutex_);
    }

    // The index must come from createFont, as it is not checked. The reference remains usable
    // after the lock is released.
    const MadeFont& made(int font) {
        std::lock_guard<std::mutex> lock(mutex_);
        return fonts_[static_cast<std::size_t>(font)];
    }

private:
    // A deque: fonts made later never move those made before.
    std::deque<MadeFont> fonts_;
    std::mutex mutex_;
};

QtTextRenderer& renderer() {
    static QtTextRenderer instance;
    return instance;
}

}  // namespace

raster::TextRenderer& qtTextRenderer() { return renderer(); }

QFont qtFont(raster::Font font) { return renderer().made(raster::renderedFont(font)).font; }
int fontAscent(raster::Font font) { return renderer().made(raster::renderedFont(font)).ascent; }

// Built from const memory, the image copies the pixels before any change made through it, so the
// canvas is not altered.
QImage canvasImage(const raster::Canvas& canvas) {
    const PixelBlock p = canvas.pixels();
    return QImage(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, static_cast<qsizetype>(p.stride) * 4,
                  QImage::Format_RGB32);
}

}  // namespace mv::desktop
