#include "desktop/headless_platform.h"
#include "desktop/interface_names.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace mv::desktop {

void ensureHeadlessPlatform(bool widgets) {
    if (QCoreApplication::instance()) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "marovelin";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own globals, some made after the application object (the
    // input devices of the first window), are already gone when a static would be destroyed.
    if (widgets) {
        (void)new QApplication(argc, argv);
    } else {
        (void)new QGuiApplication(argc, argv);
    }
}

void ensureOffscreenPlatform() {
    if (!QCoreApplication::instance()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureHeadlessPlatform(false);
}

}  // namespace mv::desktop
