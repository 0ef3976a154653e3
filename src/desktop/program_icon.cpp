/*
 * Computes the icon from one set of formulas and gives it out as pixel images, as SVG text and as
 * a QIcon. iconShapes turns a side length into outlines and stroke widths; drawProgramIcon strokes
 * them with a QPainter and programIconSvg writes the same numbers as SVG elements, so a changed
 * formula reaches both. The drawing order is written out separately in each of the two, so a
 * change to it must be made twice. No state is kept between calls.
 */
#include "desktop/program_icon.h"
#include "desktop/interface_names.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace mv::desktop {

namespace {

// The icon's shapes on a tile of side s: a black rounded tile with the program's colours, a
// green potential well, a grey energy level and a violet wave packet riding on it. Both the
// pixel images and the scalable image are drawn from these.
struct IconPoint {
    double x, y;
};
struct IconShapes {
    double side, corner;
    std::vector<IconPoint> well;
    double wellWidth;
    IconPoint levelFrom, levelTo;
    double levelWidth;
    std::vector<IconPoint> packet;
    double packetWidth;
};

// The top byte is zero, which does not make them transparent: QColor built from a QRgb ignores
// alpha and is opaque, and svgColour masks that byte off.
constexpr QRgb tileColour = 0x000000, wellColour = 0x0FFF0F, levelColour = 0x8C8C8C, packetColour = 0xAA0FFF;

IconShapes iconShapes(double s) {
    IconShapes shapes;
    shapes.side = s;
    shapes.corner = s * 0.14;
    // One sixteenth of the side, but at least one unit so that small icons keep visible strokes:
    // side 16 gives 1, side 256 gives 16.
    const double line = std::max(1.0, s / 16.0);
    for (int k = 0; k <= 40; ++k) {
        const double x = s * (0.08 + 0.84 * k / 40.0);
        // Runs from -1 to 1 across the well. With y growing downwards, the ends (x = 0.08 s and
        // 0.92 s) lie at 0.20 s and the middle at 0.90 s, which makes a parabola open at the top.
        const double u = (x - s / 2) / (s * 0.42);
        shapes.well.push_back({x, s * (0.90 - 0.70 * u * u)});
    }
    shapes.wellWidth = line;
    const double level = s * 0.58;
    shapes.levelFrom = {s * 0.22, level};
    shapes.levelTo = {s * 0.78, level};
    shapes.levelWidth = std::max(1.0, line * 0.6);
    for (int k = 0; k <= 60; ++k) {
        const double u = -1.0 + 2.0 * k / 60.0;
        // A bell curve: 1 in the middle and about 0.007 at the ends, so the packet starts and ends
        // almost on the level line. The cosine factor below stays between 0.10 and 1, so the curve
        // never dips under that line; its peak is at 0.58 s - 0.36 s = 0.22 s.
        const double envelope = std::exp(-u * u * 5.0);
        shapes.packet.push_back(
            {s / 2 + u * s * 0.34, level - s * 0.36 * envelope * (0.55 + 0.45 * std::cos(u * 9.0))});
    }
    shapes.packetWidth = line * 1.2;
    return shapes;
}

QPainterPath path(const std::vector<IconPoint>& points) {
    QPainterPath p;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The first point only sets the start; a lineTo there would add a stroke from the origin.
        if (k == 0)
            p.moveTo(points[k].x, points[k].y);
        else
            p.lineTo(points[k].x, points[k].y);
    }
    return p;
}

QString svgPoints(const std::vector<IconPoint>& points) {
    QString s;
    for (const IconPoint& p : points) {
        if (!s.isEmpty()) s += QLatin1Char(' ');
        // QString::number ignores the user's locale, so the decimal sign is a point and cannot be
        // confused with the comma between x and y. At side 256 the well begins with "20.48,51.20".
        s += QString::number(p.x, 'f', 2) + QLatin1Char(',') + QString::number(p.y, 'f', 2);
    }
    return s;
}

// Padding to six hex digits matters for dark colours: black would otherwise come out as "#0".
QString svgColour(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

}  // namespace

QImage drawProgramIcon(int size) {
    const IconShapes shapes = iconShapes(size);
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined contents, and the tile's rounded corners leave some pixels
    // unpainted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(tileColour));
    p.drawRoundedRect(QRectF(0, 0, shapes.side, shapes.side), shapes.corner, shapes.corner);
    // drawPath also fills with the current brush, so the tile's brush must go before the open
    // curves are stroked.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(wellColour), shapes.wellWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path(shapes.well));
    p.setPen(QPen(QColor(levelColour), shapes.levelWidth));
    p.drawLine(QPointF(shapes.levelFrom.x, shapes.levelFrom.y), QPointF(shapes.levelTo.x, shapes.levelTo.y));
    p.setPen(QPen(QColor(packetColour), shapes.packetWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path(shapes.packet));
    return image;
}

QByteArray programIconSvg() {
    const IconShapes shapes = iconShapes(programIconSvgSide);
    const QString side = QString::number(shapes.side);
    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    svg +=
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
            .arg(side);
    svg += QStringLiteral("  <title>Marovelin</title>\n");
    svg += QStringLiteral("  <rect x=\"0\" y=\"0\" width=\"%1\" height=\"%1\" rx=\"%2\" ry=\"%2\" fill=\"%3\"/>\n")
               .arg(side, QString::number(shapes.corner, 'f', 2), svgColour(tileColour));
    svg += QStringLiteral(
               "  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\"/>\n")
               .arg(svgPoints(shapes.well), svgColour(wellColour), QString::number(shapes.wellWidth, 'f', 2));
    svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
               .arg(QString::number(shapes.levelFrom.x, 'f', 2), QString::number(shapes.levelFrom.y, 'f', 2),
                    QString::number(shapes.levelTo.x, 'f', 2), QString::number(shapes.levelTo.y, 'f', 2),
                    svgColour(levelColour), QString::number(shapes.levelWidth, 'f', 2));
    svg += QStringLiteral(
               "  <polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\" "
               "stroke-linejoin=\"round\"/>\n")
               .arg(svgPoints(shapes.packet), svgColour(packetColour), QString::number(shapes.packetWidth, 'f', 2));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QIcon programIcon() {
    QIcon icon;
    // Each size is drawn afresh instead of scaled, so the minimum stroke widths hold at every
    // size.
    for (int size : programIconSizes) icon.addPixmap(QPixmap::fromImage(drawProgramIcon(size)));
    return icon;
}

}  // namespace mv::desktop
