// The keys a running Demonstration's panel takes beyond its own: P or Pause holds the
// animation and lets it go on, '.' draws one more frame while it holds, E shows or hides the
// numbers, Ctrl+C copies the scene as a render command and an address.
#pragma once
#include "app/demonstration_table.h"
#include "platform/dialog_keys.h"

namespace mv::app {

// Set for the time a Demonstration's panel is open; nullptr otherwise.
void setRunningDemonstration(const run::Demonstration* demo);

// true when the key was one of these and a Demonstration runs.
bool lectureKey(const platform::KeyPress& key);

}  // namespace mv::app
