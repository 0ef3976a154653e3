/*
 * Passes UTF-8 text to and from the system clipboard through Qt, which needs a live application
 * object, so both directions check for one.
 */
#include "desktop/desktop_backend.h"
#include "desktop/interface_names.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mv::desktop {

void copyText(const std::string& text) {
    if (!QGuiApplication::instance()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string clipboardText() {
    if (!QGuiApplication::instance()) return {};
    return QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace mv::desktop
