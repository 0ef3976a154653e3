// The font of a dialog template. Every text of a dialog is set in one pixel size: the largest,
// no larger than the template's points, at which every text of every template with that font
// fits its control (the sans faces here run a little wider than the one the dialogs were laid
// out for). So a panel never mixes sizes, and texts side by side share their baseline.
#pragma once
#include <QFont>
#include <QSizeF>
#include <QString>
#include "desktop/interface_names.h"

#include <span>

#include "platform/dialog_template.h"

namespace mv::desktop {

// The templates whose texts share a font with a dialog of the same face and points; the window
// gives its own when it is created.
void setDialogFontFamily(std::span<const DialogTemplate* const> templates);
QFont dialogFont(const DialogTemplate& dialogTemplate);

// The first text of the template that does not fit its control in font, described for a test
// or a report; empty when all fit. Static texts: every line within the control's width and all
// lines within its height; group titles: within the frame beside their indent; buttons: inside
// the button.
QString firstTextThatDoesNotFit(const DialogTemplate& dialogTemplate, const QFont& font);

// The smallest dialog units, in pixels per unit across and down, at which the texts of the
// template fit in font: group titles beside their indent and button captions inside the button's
// frame; static texts down within their height and across, with the texts after them on their row
// (which an arranged panel moves aside as a text grows), before the next other control.
QSizeF unitsFittingTexts(const DialogTemplate& dialogTemplate, const QFont& font);

// Where a group box's title stands: one character width in from the frame's corner.
int groupTitleIndent(const QFont& font);

}  // namespace mv::desktop
