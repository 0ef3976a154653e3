// A scene passed on: the marovelin-render command and the web edition's address that draw the
// picture a running Demonstration shows, from the values its panel has set.
#pragma once
#include <string>

#include "app/demonstration_table.h"

namespace mv::app {

struct SceneView {
    int frames = 1;  // frames 0 to frames - 1 of the scene or cycle
    int width = 1280, height = 800;
    bool numbers = false;       // the energies and sums shown on request
    bool expectations = false;  // <x>, <p>, their spreads and <E> (key X)
    bool imaginary = false;     // the imaginary part (key I)
};

// "marovelin-render box --frames 121 --size 1280x800 --set alpha=0.5 --out scene.png"; fields
// with brackets are quoted for the shell.
std::string sceneRenderCommand(const run::Demonstration& demo, const SceneView& view);
// "marovelin.html#demo=box&set=alpha=0.5&frames=121"
std::string sceneAddress(const run::Demonstration& demo, const SceneView& view);
// Both, one a line: what Ctrl+C in a panel copies.
std::string sceneClipboardText(const run::Demonstration& demo, const SceneView& view);

// The shortest decimal that reads back as exactly this single-precision value.
std::string shortestFloatText(float value);

}  // namespace mv::app
