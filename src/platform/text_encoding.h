// Text bytes as the drawing code writes them: Windows-1252, or the classic symbol encoding
// (Greek letters and signs) for the symbol font.
#pragma once
#include <QString>

namespace mv::platform {

QString decodeText(const char* text, int length, bool symbol);

}  // namespace mv::platform
