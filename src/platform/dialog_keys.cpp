#include "platform/dialog_keys.h"

namespace mv::platform {

namespace {
// Set and read on the main thread only.
KeyHook keyHook = nullptr;
}  // namespace

void setKeyHook(KeyHook hook) { keyHook = hook; }

bool sendKeyToHook(DialogHost* dialog, const KeyPress& key) { return keyHook && keyHook(dialog, key); }

}  // namespace mv::platform
