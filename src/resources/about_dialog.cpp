/*
 * Describes the About dialog as constant data: a template that refers to a table of one button and
 * three centred texts.
 */
#include <iterator>

#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace mv::resources {

namespace {
// The texts share unaddressedId, so an id cannot tell them apart. A carriage return separates
// lines within a text.
const platform::ControlTemplate aboutControls[] = {
    {platform::ControlKind::defaultPushButton, okButtonId, "OK", 53, 87, 50, 14},
    {platform::ControlKind::staticCentred, unaddressedId, "Marovelin", 50, 7, 50, 11},
    {platform::ControlKind::staticCentred, unaddressedId,
     "Superposition of stationary Quantum Waves\rAn educational program written by\r"
     "the Marovelin team\rfor teachers and students of physics",
     7, 22, 141, 35},
    {platform::ControlKind::staticCentred, unaddressedId, "Version 1.1\r12. May 1998", 43, 59, 68, 18},
};
}  // namespace

// The count follows the array, so adding a control needs no second edit here.
const platform::DialogTemplate aboutDialogTemplate = {
    .id = aboutDialogId,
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
