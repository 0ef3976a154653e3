// The individual dialog templates; findDialogTemplate looks them up by identifier.
#pragma once
#include "resources/templates.h"

namespace mv::resources {

extern const platform::DialogTemplate aboutDialogTemplate;
extern const platform::DialogTemplate twoWavesDialogTemplate;
extern const platform::DialogTemplate fiveWavesDialogTemplate;
extern const platform::DialogTemplate sixteenWavesDialogTemplate;
extern const platform::DialogTemplate harmonicDialogTemplate;  // the bound-state panel without START
extern const platform::DialogTemplate morseDialogTemplate;     // the bound-state panel with START, as all below
extern const platform::DialogTemplate morse2DialogTemplate;
extern const platform::DialogTemplate boxDialogTemplate;
extern const platform::DialogTemplate doubleBoxDialogTemplate;
extern const platform::DialogTemplate thinWallBoxDialogTemplate;

}  // namespace mv::resources
