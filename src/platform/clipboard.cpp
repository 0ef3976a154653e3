/*
 * Passes UTF-8 text between std::string and Qt's clipboard; without an application instance,
 * copying does nothing and reading gives an empty string.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mv::platform {

void copyTextToClipboard(const std::string& text) {
    if (!QGuiApplication::instance()) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string clipboardText() {
    if (!QGuiApplication::instance()) return {};
    return QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace mv::platform
