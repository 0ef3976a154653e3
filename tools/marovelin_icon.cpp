// Writes the program's icon as PNG files of 16, 32 and 48 pixels into a folder (used by the build
// for the desktop entry and the installation).
#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "platform/headless_platform.h"
#include "platform/program_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marovelin-icon FOLDER\n");
        return 2;
    }
    mv::ensureOffscreenPlatform();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (int size : {16, 32, 48}) {
        const QString path = folder + QStringLiteral("/marovelin-%1.png").arg(size);
        if (!mv::drawProgramIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "marovelin-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
