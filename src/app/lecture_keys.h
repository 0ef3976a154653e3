// The keys a running Demonstration's panel takes beyond its own: P or Pause holds the
// animation and lets it go on, '.' draws one more frame while it holds, E shows or hides the
// numbers, X the expectation values and uncertainties, I the imaginary part, N normalises a bound superposition by
// dragging its amplitude bars, Ctrl+C copies the scene as a render command and an address.
#pragma once
#include "app/demonstration_table.h"
#include "platform/dialog_keys.h"
#include "platform/picture_click.h"

namespace mv::app {

// Set for the time a Demonstration's panel is open; nullptr otherwise.
void setRunningDemonstration(const run::Demonstration* demo);

// true when the key was one of these and a Demonstration runs; N moves the bars of the running
// panel (runningPanelProcedure notes it).
bool lectureKey(const platform::KeyPress& key);
// The same for a given panel's dialog, which N moves the bars of (without a dialog N does nothing).
bool lectureKey(platform::DialogHost* panel, const platform::KeyPress& key);

// The panel procedure to open the running Demonstration's panel with: its own, noting the
// dialog it runs in, which a click on the picture moves the bars of.
platform::DialogProcedure runningPanelProcedure();

// A click on a level line of a running bound Demonstration chooses that state through the bars
// of its open panel (see chooseLevel); a click elsewhere does nothing.
void pictureClick(const platform::PictureClick& click);

// State n alone (amplitude 1, every other 0), or with add (Shift) n added to or removed from the
// states that have an amplitude now, all of them then of equal weight and normalised as N
// normalises. Each bar is dragged as a user would; false for a free Demonstration.
bool chooseLevel(const run::Demonstration& demo, platform::DialogHost& panel, int n, bool add);

// N: each amplitude bar of a bound panel dragged, as a user would, to the position that brings
// the stored sum of a^2 nearest to 1; false (nothing moves) for a free Demonstration or when every
// amplitude is 0.
bool normaliseAmplitudes(const run::Demonstration& demo, platform::DialogHost& panel);

}  // namespace mv::app
