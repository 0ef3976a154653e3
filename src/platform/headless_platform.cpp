/*
 * Makes the process's Qt application if none exists yet, offscreen by default; an existing one
 * stays, whatever widgets asks.
 */
#include "platform/headless_platform.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace mv {

void ensureHeadlessPlatform(bool widgets) {
    if (QCoreApplication::instance()) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static because Qt keeps referring to argc and argv while the application lives.
    static int argc = 1;
    static char name[] = "marovelin";
    static char* argv[] = {name, nullptr};
    if (widgets) {
        static QApplication app(argc, argv);
    } else {
        static QGuiApplication app(argc, argv);
    }
}

}  // namespace mv
