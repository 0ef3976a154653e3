// The identifiers of the program's dialogs: the About box and the control panel of each
// Demonstration. The window procedure runs them, the templates carry them, the catalogue names
// each Demonstration's panel with them.
#pragma once

namespace mv::resources {

inline constexpr int aboutDialogId = 105;
inline constexpr int twoWavesDialogId = 106;
inline constexpr int fiveWavesDialogId = 107;
inline constexpr int harmonicDialogId = 108;  // the bound-state panel without START
inline constexpr int sixteenWavesDialogId = 109;
inline constexpr int morseDialogId = 110;
inline constexpr int morse2DialogId = 111;
inline constexpr int boxDialogId = 112;
inline constexpr int doubleBoxDialogId = 113;
inline constexpr int thinWallBoxDialogId = 114;

inline constexpr int allDialogIds[] = {aboutDialogId,        twoWavesDialogId,   fiveWavesDialogId, harmonicDialogId,
                                       sixteenWavesDialogId, morseDialogId,      morse2DialogId,    boxDialogId,
                                       doubleBoxDialogId,    thinWallBoxDialogId};

}  // namespace mv::resources
