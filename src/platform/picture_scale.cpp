/*
 * Steps the scale up from the smallest until the next step would overflow the space in either
 * direction.
 */
#include "platform/picture_scale.h"

namespace mv::platform {

int pictureScaleEighths(Size picture, Size spaceDevice) {
    int eighths = pictureScaleStepEighths;
    for (int next = eighths + pictureScaleStepEighths; next <= maximumPictureScaleEighths;
         next += pictureScaleStepEighths) {
        // Lengths round up: 1001 layout pixels at 9 eighths need 1127.
        if (scaledLengthEighths(picture.cx, next) > spaceDevice.cx ||
            scaledLengthEighths(picture.cy, next) > spaceDevice.cy) {
            break;
        }
        eighths = next;
    }
    return eighths;
}

}  // namespace mv::platform
