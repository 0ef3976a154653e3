// Text bytes as the drawing code writes them: Windows-1252, or the classic symbol encoding
// (Greek letters and signs) for the symbol font.
#pragma once
#include <QString>
#include "desktop/interface_names.h"

namespace mv::desktop {

QString decodeText(const char* text, int length, bool symbol);

}  // namespace mv::desktop
