/*
 * Writes a running scene as text that can draw it again: a render command and an address whose
 * part after '#' parseSceneAddress reads. Both ask the Demonstration for its field values and
 * write them through shortestFloatText, so each value reads back unchanged. The picture size and
 * the numbers switch go into the command only, since the address has no key for them.
 */
#include "app/scene_command.h"

#include <cstdio>
#include <cstdlib>

namespace mv::app {

namespace {
// Returns how many entries of settings are in use; a Demonstration without a sceneSettings
// function gives 0, and no field is then written.
int settingsOf(const run::Demonstration& demo, run::SceneSetting (&settings)[run::sceneSettingLimit]) {
    return demo.sceneSettings ? demo.sceneSettings(settings) : 0;
}

std::string assignment(const run::SceneSetting& setting) {
    return std::string(setting.field) + "=" + shortestFloatText(setting.value);
}
}  // namespace

std::string shortestFloatText(float value) {
    // A negative zero reads as a '-' sign, which a field that cannot be negative refuses.
    if (value == 0.0f) value = 0.0f;
    // Whole numbers read back with no decimals, so the longest text is a largest float's 39
    // digits, a sign and the closing zero: 41 characters.
    char buffer[48];
    // Plain decimals as the panels show them; nine significant digits always read back.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
        // The first text that reads back wins: for 0.2f "0" fails and "0.2" is returned.
        if (std::strtof(buffer, nullptr) == value) return buffer;
    }
    // Reached by values too small for nine decimals: 1e-12f prints there as zero and leaves here
    // as "9.99999996e-13".
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::string sceneRenderCommand(const run::Demonstration& demo, const SceneView& view) {
    std::string command = std::string("marovelin-render ") + demo.renderName + " --frames " +
                          std::to_string(view.frames) + " --size " + std::to_string(view.width) + "x" +
                          std::to_string(view.height);
    if (view.numbers) command += " --numbers";
    if (view.expectations || view.imaginary) {
        command += " --show ";
        // The command lists both names in one option, while the address repeats show=, because
        // parseSceneAddress takes one name a part.
        command += view.expectations && view.imaginary ? "x,imag" : view.expectations ? "x" : "imag";
    }
    run::SceneSetting settings[run::sceneSettingLimit];
    const int count = settingsOf(demo, settings);
    for (int k = 0; k < count; ++k) {
        const std::string text = assignment(settings[k]);
        // Brackets are a shell's pattern characters.
        command += text.find('[') == std::string::npos ? " --set " + text : " --set '" + text + "'";
    }
    return command + " --out scene.png";
}

std::string sceneAddress(const run::Demonstration& demo, const SceneView& view) {
    std::string address = std::string("marovelin.html#demo=") + demo.renderName;
    run::SceneSetting settings[run::sceneSettingLimit];
    const int count = settingsOf(demo, settings);
    for (int k = 0; k < count; ++k) address += "&set=" + assignment(settings[k]);
    if (view.expectations) address += "&show=x";
    if (view.imaginary) address += "&show=imag";
    return address + "&frames=" + std::to_string(view.frames);
}

std::string sceneClipboardText(const run::Demonstration& demo, const SceneView& view) {
    return sceneRenderCommand(demo, view) + "\n" + sceneAddress(demo, view) + "\n";
}

}  // namespace mv::app
