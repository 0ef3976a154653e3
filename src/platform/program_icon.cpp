/*
 * Paints the icon from proportions of its side length, back to front: tile, well, level, then
 * packet; the window icon collects three such drawings.
 */
#include "platform/program_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace mv {

// A black tile with the program's colours: a green potential well, a grey energy level and a
// violet wave packet riding on it.
QImage drawProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, and the tile's rounded corners leave some of them
    // uncovered.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = size;
    const double r = s * 0.14;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    p.drawRoundedRect(QRectF(0, 0, s, s), r, r);

    const double line = std::max(1.0, s / 16.0);
    QPainterPath well;
    for (int k = 0; k <= 40; ++k) {
        const double x = s * (0.08 + 0.84 * k / 40.0);
        // u runs from -1 to 1 across the well, so y goes from 0.20 s at the rims to 0.90 s at the
        // bottom.
        const double u = (x - s / 2) / (s * 0.42);
        const double y = s * (0.90 - 0.70 * u * u);
        if (k == 0) well.moveTo(x, y); else well.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(15, 255, 15), line, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(well);

    const double level = s * 0.58;
    p.setPen(QPen(QColor(140, 140, 140), std::max(1.0, line * 0.6)));
    p.drawLine(QPointF(s * 0.22, level), QPointF(s * 0.78, level));

    QPainterPath packet;
    for (int k = 0; k <= 60; ++k) {
        const double u = -1.0 + 2.0 * k / 60.0;
        const double x = s / 2 + u * s * 0.34;
        const double envelope = std::exp(-u * u * 5.0);
        // The cosine factor stays between 0.10 and 1, so the packet never dips below the level;
        // its peak, at u = 0, is at 0.22 s.
        const double y = level - s * 0.36 * envelope * (0.55 + 0.45 * std::cos(u * 9.0));
        if (k == 0) packet.moveTo(x, y); else packet.lineTo(x, y);
    }
    p.setPen(QPen(QColor(170, 15, 255), line * 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(packet);
    return image;
}

QIcon programIcon() {
    QIcon icon;
    // QPixmap needs a running QGuiApplication, so call this only once that exists.
    for (int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(drawProgramIcon(size)));
    return icon;
}

}  // namespace mv
