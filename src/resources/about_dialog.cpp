/*
 * Static data for the About box: a table of four controls and the template that points to it.
 */
#include <iterator>

#include "resources/dialogs.h"

namespace mv::resources {

namespace {
// Each row ends with x, y, width and height. The four share the middle of the 154 wide box, near
// 77: the last text runs from 43 to 111. A \r starts a new line inside a text.
const platform::ControlTemplate aboutControls[] = {
    {platform::ControlKind::defaultPushButton, 1, "OK", 53, 87, 50, 14},
    {platform::ControlKind::staticCentred, -1, "Marovelin", 50, 7, 50, 11},
    {platform::ControlKind::staticCentred, -1,
     "Superposition of stationary Quantum Waves\rAn educational program written by\r"
     "the Marovelin team\rfor teachers and students of physics",
     7, 22, 141, 35},
    {platform::ControlKind::staticCentred, -1, "Version 1.1\r12. May 1998", 43, 59, 68, 18},
};
}  // namespace

const platform::DialogTemplate dialog105 = {
    .id = 105,
    .caption = "About Marovelin",
    .fontFace = "MS Sans Serif",
    .fontPoints = 10,
    .x = 0,
    .y = 0,
    .cx = 154,
    .cy = 113,
    .centred = true,
    .controls = aboutControls,
    .controlCount = static_cast<int>(std::size(aboutControls)),
};

}  // namespace mv::resources
