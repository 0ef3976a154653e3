#include "desktop/dialog_font.h"
#include "desktop/interface_names.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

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

// Static text k and the static texts after it on its row, each the nearest control to the right
// of the one before; and where the run must end, in dialog units: the next control on the row
// that is not a static text, else the right edge of a group box around k, else the panel's.
struct TextRun {
    std::vector<int> texts;
    int end = 0;
};
TextRun textRunFrom(const DialogTemplate& t, int k) {
    const ControlTemplate& first = t.controls[k];
    TextRun run;
    run.end = t.cx;
    for (int i = 0; i < t.controlCount; ++i) {
        const ControlTemplate& g = t.controls[i];
        const bool box = g.kind == ControlKind::groupBox || g.kind == ControlKind::groupBoxRight;
        if (box && first.x >= g.x && first.x + first.cx <= g.x + g.cx && first.y >= g.y &&
            first.y + first.cy <= g.y + g.cy)
            run.end = std::min(run.end, g.x + g.cx);
    }
    for (int at = k; at >= 0;) {
        run.texts.push_back(at);
        const ControlTemplate& c = t.controls[at];
        int next = -1;
        for (int i = 0; i < t.controlCount; ++i) {
            const ControlTemplate& d = t.controls[i];
            if (i == at || d.kind == ControlKind::groupBox || d.kind == ControlKind::groupBoxRight) continue;
            if (d.y < first.y + first.cy && first.y < d.y + d.cy && d.x >= c.x + c.cx &&
                (next < 0 || d.x < t.controls[next].x))
                next = i;
        }
        at = -1;
        if (next < 0) break;
        const ControlTemplate& n = t.controls[next];
        if (n.kind == ControlKind::staticLeft || n.kind == ControlKind::staticCentred) {
            at = next;
        } else {
            run.end = std::min(run.end, n.x);
        }
    }
    return run;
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
        case ControlKind::staticCentred: {
            // A static text grows to the right where it is wider and moves the texts after it
            // on its row: together, a space apart, they must end before the next other control
            // on the row, the end of their group box or the panel's edge.
            height *= static_cast<int>(lines.size());
            const TextRun run = textRunFrom(t, k);
            int total = 0;
            for (int i : run.texts) {
                int w = 0;
                for (const QString& line : shownText(t.controls[i].text).split(QLatin1Char('\n')))
                    w = std::max(w, metrics.horizontalAdvance(line));
                total += w + (i == k ? 0 : metrics.horizontalAdvance(QLatin1Char(' ')));
            }
            across = std::max(across, static_cast<double>(total) / std::max(run.end - c.x, 1));
            widest = 0;
            break;
        }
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
