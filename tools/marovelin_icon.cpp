// Writes the program's icon as PNG files of every shipped size and as a scalable SVG into a
// folder (used by the build for the desktop entry and the installation).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "desktop/headless_platform.h"
#include "desktop/program_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marovelin-icon FOLDER\n");
        return 2;
    }
    mv::desktop::ensureOffscreenPlatform();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (int size : mv::desktop::programIconSizes) {
        const QString path = folder + QStringLiteral("/marovelin-%1.png").arg(size);
        if (!mv::desktop::drawProgramIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "marovelin-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString svgPath = folder + QStringLiteral("/marovelin.svg");
    QFile svg(svgPath);
    const QByteArray text = mv::desktop::programIconSvg();
    if (!svg.open(QIODevice::WriteOnly) || svg.write(text) != text.size() || !svg.flush()) {
        std::fprintf(stderr, "marovelin-icon: cannot write %s\n", qPrintable(svgPath));
        return 1;
    }
    return 0;
}
