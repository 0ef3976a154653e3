// The program's own help window: the help document in a text browser with links, images, back
// and forward and find, so that help opens on a machine without a web browser. A button opens
// the same document in the desktop's browser where there is one; a failure there is reported.
#pragma once
#include <QString>
#include <QWidget>
#include "desktop/interface_names.h"

namespace mv::desktop {

// Shows the document (an HTML file) in the help window, created on first use and raised after.
// Opened while a modal dialog runs, the help window stays usable beside it.
void showHelpWindow(const QString& path);
// Closes the help window, if any (the program quits help when it ends).
void closeHelpWindow();
// The help window while it exists, else nullptr.
QWidget* helpWindowWidget();

// A modal dialog that has just been shown lets the help window be used beside it.
void keepHelpWindowUsableBeside(QWidget* modal);

// The program that opens a document in the desktop's browser, run without a shell with the
// document's URL as its one argument. Empty: none is looked for (the browser button is off);
// by default it is xdg-open from the PATH.
void setDesktopOpener(const QString& program);
QString desktopOpener();

// How many openers were run and how many have been dealt with (ended, or failed to start,
// and any failure reported): when the two agree, no opener is left that could still report.
struct OpenerCounts {
    int started = 0;
    int settled = 0;
};
OpenerCounts openerCounts();

}  // namespace mv::desktop
