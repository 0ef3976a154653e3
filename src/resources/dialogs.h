// The individual dialog templates; findDialogTemplate looks them up by identifier.
#pragma once
#include "resources/templates.h"

namespace mv {

extern const DialogTemplate dialog105;  // About
extern const DialogTemplate dialog106;  // two waves
extern const DialogTemplate dialog107;  // five waves
extern const DialogTemplate dialog109;  // sixteen waves
extern const DialogTemplate dialog108;  // bound states, harmonic (no START)
extern const DialogTemplate dialog110;  // bound states with START: Morse
extern const DialogTemplate dialog111;  // Morse 2
extern const DialogTemplate dialog112;  // box
extern const DialogTemplate dialog113;  // double box
extern const DialogTemplate dialog114;  // thin-wall box

}  // namespace mv
