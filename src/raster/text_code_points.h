// The character a text byte stands for: Windows-1252, or the classic symbol encoding (Greek
// letters and signs) for the symbol font. Plain C++, shared by every text backend.
#pragma once

namespace mv::raster {

char16_t decodeTextByte(unsigned char c, bool symbol);

}  // namespace mv::raster
