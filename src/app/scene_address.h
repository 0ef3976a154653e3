// The scene an address opens: "demo=NAME&set=FIELD=VALUE&set=...&frames=N&scale=1&layout=classic",
// the part after '#'. Every part is checked against the Demonstrations and their fields; nothing of it
// is ever used but as a name to look up or a number to read (by app/strict_number.h, as the
// render tool reads its own). A field set twice, or frames=, scale= or layout= given twice, is refused.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/demonstration_table.h"

namespace mv::app {

struct SceneAddress {
    const run::Demonstration* demo = nullptr;                   // nullptr: no scene (empty address, or refused)
    std::vector<std::pair<std::string, std::string>> settings;  // field, value as written
    int frames = 0;         // 0: opens as from the menu (the settings made); N: START where needed, N frames, then held
    bool scaleOne = false;  // one picture pixel per CSS pixel
    bool classic = false;   // layout=classic: the whole 1998 layout, panel at its place, at one scale
    bool expectations = false;  // show=x: the expectation values, as the key X shows them
    bool imaginary = false;     // show=imag: the imaginary part, as the key I shows it
    std::string error;          // why the address was refused; empty when it was not
};

// The longest address taken; anything longer is refused whole.
constexpr std::size_t sceneAddressLimit = 4096;
// Frames a held scene may run at most.
constexpr int sceneFrameLimit = 1000000;

SceneAddress parseSceneAddress(const std::string& fragment);

}  // namespace mv::app
