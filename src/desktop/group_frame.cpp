#include "desktop/group_frame.h"
#include "desktop/interface_names.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "desktop/dialog_font.h"

namespace mv::desktop {

namespace {
// A blank gap of two pixels between the title and the line on either side.
constexpr int titleGap = 2;
}  // namespace

GroupFrame::GroupFrame(const QString& title, bool titleAtRight, QWidget* parent)
    : QWidget(parent), title_(title), titleAtRight_(titleAtRight) {
    // Only a frame: clicks go through to whatever lies on it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::setTitle(const QString& title) {
    title_ = title;
    update();
}

int GroupFrame::topLineRow() const { return QFontMetrics(font()).height() / 2; }

int GroupFrame::titleWidth() const { return title_.isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(title_); }

int GroupFrame::titleLeft() const {
    const int indent = groupTitleIndent(font());
    return titleAtRight_ ? width() - indent - titleWidth() : indent;
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int top = topLineRow();
    const int right = width() - 1, bottom = height() - 1;
    const int gapFrom = title_.isEmpty() ? right : titleLeft() - titleGap;
    const int gapTo = title_.isEmpty() ? right : titleLeft() + titleWidth() + titleGap;
    // Etched: a shadow line with a light line one pixel below and to the right of it; the
    // shadow is drawn last, so that it is whole where the two cross.
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    for (int pass = 0; pass < 2; ++pass) {
        const int d = 1 - pass;  // the light line is the shadow line moved by one pixel
        p.setPen(pass == 0 ? light : shadow);
        const int l = d, t = top + d, r = right - 1 + d, b = bottom - 1 + d;
        // The gap [gapFrom, gapTo) stays blank.
        if (gapFrom - 1 >= l) p.drawLine(l, t, std::min(gapFrom - 1, r), t);
        if (gapTo <= r) p.drawLine(std::max(gapTo, l), t, r, t);
        p.drawLine(l, t, l, b);
        p.drawLine(l, b, r, b);
        p.drawLine(r, t, r, b);
    }
    if (!title_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        const QFontMetrics metrics(font());
        p.drawText(titleLeft(), metrics.ascent(), title_);
    }
}

}  // namespace mv::desktop
