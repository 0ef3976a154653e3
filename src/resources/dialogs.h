// The individual dialog templates; findDialogTemplate looks them up by identifier.
#pragma once
#include "resources/templates.h"

namespace mv::resources {

extern const platform::DialogTemplate dialog105;  // About
extern const platform::DialogTemplate dialog106;  // two waves
extern const platform::DialogTemplate dialog107;  // five waves
extern const platform::DialogTemplate dialog109;  // sixteen waves
extern const platform::DialogTemplate dialog108;  // bound states, harmonic (no START)
extern const platform::DialogTemplate dialog110;  // bound states with START: Morse
extern const platform::DialogTemplate dialog111;  // Morse 2
extern const platform::DialogTemplate dialog112;  // box
extern const platform::DialogTemplate dialog113;  // double box
extern const platform::DialogTemplate dialog114;  // thin-wall box

}  // namespace mv::resources
