// The picture's own scale: the plot frame, its axis and captions, the time readout and the level
// energies drawn as large as the space beside (or below) the panel allows, the panel keeping the
// size of the platform's own controls. Scales are counted in eighths of a device pixel per layout
// pixel; every pen stays a whole number of device pixels wide at each of them. Qt-free.
#pragma once

#include "platform/geometry.h"

namespace mv::platform {

// The finest step between two picture scales the rasterizer draws, in eighths.
constexpr int pictureScaleStepEighths = 1;

// The largest picture scale, in eighths (eight times the classic picture).
constexpr int maximumPictureScaleEighths = 64;

// The largest scale, a multiple of pictureScaleStepEighths, at which `picture` layout pixels fit
// into `spaceDevice` device pixels; the smallest step when nothing fits.
int pictureScaleEighths(Size picture, Size spaceDevice);

// Device pixels that `layout` pixels take at eighths / 8, rounded up.
constexpr long long scaledLengthEighths(int layout, int eighths) {
    return (static_cast<long long>(layout) * eighths + 7) / 8;
}

}  // namespace mv::platform
