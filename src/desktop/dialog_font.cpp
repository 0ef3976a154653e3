#include "desktop/dialog_font.h"
#include "desktop/interface_names.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "desktop/text_encoding.h"
#include "platform/dialog_units.h"

namespace mv::desktop {

namespace {

std::span<const DialogTemplate* const> family;
constexpr int smallestPixelSize = 6;

QFont faceAtPixels(const DialogTemplate& t, int pixels) {
    QFont font;
    font.setFamilies({QString::fromLatin1(t.fontFace ? t.fontFace : "MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QString shownText(const char* text) {
    if (!text) return QString();
    QString s = decodeText(text, static_cast<int>(std::strlen(text)), false);
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.remove(QLatin1Char('&'));  // a mnemonic marker takes no room
    return s;
}

bool sameFont(const DialogTemplate& a, const DialogTemplate& b) {
    return a.fontPoints == b.fontPoints && std::strcmp(a.fontFace ? a.fontFace : "", b.fontFace ? b.fontFace : "") == 0;
}

}  // namespace

int groupTitleIndent(const QFont& font) { return std::max(4, QFontMetrics(font).averageCharWidth()); }

QString firstTextThatDoesNotFit(const DialogTemplate& t, const QFont& font) {
    const QFontMetrics metrics(font);
    for (int k = 0; k < t.controlCount; ++k) {
        const ControlTemplate& c = t.controls[k];
        if (!c.text) continue;
        const int width = dialogUnitsToPixelsX(c.cx, t.fontPoints);
        const int height = dialogUnitsToPixelsY(c.cy, t.fontPoints);
        const QString text = shownText(c.text);
        const QStringList lines = text.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        int room = width;
        switch (c.kind) {
        case ControlKind::staticLeft:
        case ControlKind::staticCentred:
            if (static_cast<int>(lines.size()) * metrics.height() > height) {
                return QStringLiteral("\"%1\" is %2 lines of %3 px in %4 px")
                    .arg(text)
                    .arg(lines.size())
                    .arg(metrics.height())
                    .arg(height);
            }
            break;
        case ControlKind::groupBox:
        case ControlKind::groupBoxRight: room = width - 2 * groupTitleIndent(font); break;
        case ControlKind::defaultPushButton:
        case ControlKind::pushButton:
            room = width - 6;  // the button's own frame and margin
            break;
        default: continue;
        }
        if (widest > room) return QStringLiteral("\"%1\" is %2 px wide in %3 px").arg(text).arg(widest).arg(room);
    }
    return QString();
}

QSizeF unitsFittingTexts(const DialogTemplate& t, const QFont& font) {
    const QFontMetrics metrics(font);
    double across = 0, down = 0;
    for (int k = 0; k < t.controlCount; ++k) {
        const ControlTemplate& c = t.controls[k];
        if (!c.text || c.cx <= 0 || c.cy <= 0) continue;
        const QString text = shownText(c.text);
        const QStringList lines = text.split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
        int extra = 0;
        int height = metrics.height();
        switch (c.kind) {
        case ControlKind::staticLeft:
        case ControlKind::staticCentred:
            // A static text grows to the right where it is wider (the panel moves what follows
            // on its row); only its lines must fit its height.
            height *= static_cast<int>(lines.size());
            widest = 0;
            break;
        case ControlKind::groupBox:
        case ControlKind::groupBoxRight:
            extra = 2 * groupTitleIndent(font);
            height = 0;  // the title stands on the frame's top line
            break;
        case ControlKind::defaultPushButton:
        case ControlKind::pushButton: extra = 6; break;  // the button's own frame and margin
        default: continue;
        }
        if (widest > 0) across = std::max(across, static_cast<double>(widest + extra) / c.cx);
        down = std::max(down, static_cast<double>(height) / c.cy);
    }
    return QSizeF(across, down);
}

void setDialogFontFamily(std::span<const DialogTemplate* const> templates) { family = templates; }

QFont dialogFont(const DialogTemplate& t) {
    // One size per face and points, found once for all templates that use them.
    static std::map<std::pair<std::string, int>, int> sizes;
    const auto key = std::make_pair(std::string(t.fontFace ? t.fontFace : ""), t.fontPoints);
    auto found = sizes.find(key);
    if (found == sizes.end()) {
        QFont nominal = faceAtPixels(t, 1);
        nominal.setPointSize(t.fontPoints > 0 ? t.fontPoints : 8);
        int pixels = QFontInfo(nominal).pixelSize();
        for (; pixels > smallestPixelSize; --pixels) {
            const QFont font = faceAtPixels(t, pixels);
            bool fits = true;
            for (const DialogTemplate* other : family) {
                if (!fits) break;
                if (sameFont(*other, t)) fits = firstTextThatDoesNotFit(*other, font).isEmpty();
            }
            if (fits && firstTextThatDoesNotFit(t, font).isEmpty()) break;
        }
        found = sizes.emplace(key, pixels).first;
    }
    return faceAtPixels(t, found->second);
}

}  // namespace mv::desktop
