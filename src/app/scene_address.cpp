/*
 * Turns the text after '#' into a SceneAddress, or into a refusal that carries only its reason.
 * parseSceneAddress cuts the fragment at '&', decodes each part and acts on its key at once, but
 * set parts are only collected, since demo may stand after them. Once the loop is over the name is
 * looked up and the settings are checked against that Demonstration's fields. A failure at any
 * step goes through refuse, which starts from a fresh SceneAddress, so nothing read before it gets
 * out.
 */
#include "app/scene_address.h"

#include "app/parameter_setting.h"
#include "app/strict_number.h"

namespace mv::app {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded (a browser escapes spaces and some signs in what was typed); false on a
// broken escape or a control character.
bool percentDecode(const std::string& in, std::string& out) {
    out.clear();
    for (std::size_t k = 0; k < in.size(); ++k) {
        char c = in[k];
        if (c == '%') {
            // A digit past the end counts as a wrong one, so a final "%4" is refused. "%5B" gives
            // 5 * 16 + 11 = 91, which is '['.
            const int hi = k + 1 < in.size() ? hexDigit(in[k + 1]) : -1;
            const int lo = k + 2 < in.size() ? hexDigit(in[k + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            c = static_cast<char>(hi * 16 + lo);
            k += 2;
        }
        // Tested after decoding, so "%0A" is refused like a raw line feed. The cast keeps bytes
        // from 0x80 up from comparing as negative where char is signed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
        out += c;
    }
    return true;
}

std::string knownNames() {
    std::string list;
    for (int k = 0; k < app::demonstrationCount(); ++k) {
        if (!list.empty()) list += ", ";
        list += app::demonstrationAt(k).renderName;
    }
    return list;
}

SceneAddress refuse(std::string why) {
    SceneAddress refused;
    refused.error = std::move(why);
    return refused;
}

}  // namespace

SceneAddress parseSceneAddress(const std::string& fragment) {
    SceneAddress scene;
    if (fragment.empty()) return scene;
    // Measured before decoding, so an escape counts as three characters.
    if (fragment.size() > sceneAddressLimit) return refuse("The address is too long.");
    std::string demoName;
    bool framesGiven = false, scaleGiven = false, layoutGiven = false;
    std::size_t begin = 0;
    // The last part ends at size(), which puts begin one past it and stops the loop. After a final
    // '&' begin equals size(), and one empty part is read and skipped.
    while (begin <= fragment.size()) {
        std::size_t end = fragment.find('&', begin);
        if (end == std::string::npos) end = fragment.size();
        std::string part;
        // Decoding follows the cut at '&', so "%26" puts a '&' inside a value; it precedes the
        // search for '=', so "%3D" separates just as '=' does.
        if (!percentDecode(fragment.substr(begin, end - begin), part)) {
            return refuse("The address has a broken escape or a control character in it.");
        }
        begin = end + 1;
        if (part.empty()) continue;
        // Only the first '=' divides key from value: "set=alpha=0.5" gives "set" and "alpha=0.5",
        // which the set branch divides again into "alpha" and "0.5".
        const std::size_t eq = part.find('=');
        const std::string key = part.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : part.substr(eq + 1);
        if (eq == std::string::npos) return refuse("'" + part + "' in the address has no value.");
        if (key == "demo") {
            // An empty name is refused below, so a non-empty demoName is enough to show that demo=
            // was given.
            if (!demoName.empty()) return refuse("The address names more than one Demonstration.");
            demoName = value;
            if (demoName.empty()) return refuse("The address names no Demonstration.");
        } else if (key == "set") {
            const std::size_t fieldEnd = value.find('=');
            if (fieldEnd == std::string::npos || fieldEnd == 0) {
                return refuse("set takes FIELD=VALUE, got '" + value + "'.");
            }
            // An empty value, as in "set=alpha=", is taken here and refused by the settings check
            // after the loop.
            scene.settings.emplace_back(value.substr(0, fieldEnd), value.substr(fieldEnd + 1));
        } else if (key == "frames") {
            if (framesGiven) return refuse("frames= is given twice; give it once.");
            long long frames = 0;
            const std::string fault = app::readWholeNumber(value, 1, sceneFrameLimit, &frames);
            if (!fault.empty()) {
                std::string text = "frames takes one whole number from 1 to " + std::to_string(sceneFrameLimit);
                text += ", got '";
                text += value;
                text += "': ";
                text += fault;
                text += '.';
                return refuse(text);
            }
            // readWholeNumber has held the number to 1 to sceneFrameLimit, so the cast to int
            // loses nothing.
            scene.frames = static_cast<int>(frames);
            framesGiven = true;
        } else if (key == "show") {
            // show may come more than once, since each name sets its own flag: "show=x&show=imag"
            // turns both on.
            if (value == "x") {
                scene.expectations = true;
            } else if (value == "imag") {
                scene.imaginary = true;
            } else {
                return refuse("show takes x (the expectation values) or imag (the imaginary part), got '" + value +
                              "'.");
            }
        } else if (key == "scale") {
            if (scaleGiven) return refuse("scale= is given twice; give it once.");
            if (value != "1") return refuse("scale takes only 1, got '" + value + "'.");
            scene.scaleOne = true;
            scaleGiven = true;
        } else if (key == "layout") {
            if (layoutGiven) return refuse("layout= is given twice; give it once.");
            if (value != "classic") return refuse("layout takes only classic, got '" + value + "'.");
            scene.classic = true;
            layoutGiven = true;
        } else {
            return refuse("'" + key +
                          "' is not something an address can set (demo, set, frames, show, scale, layout).");
        }
    }
    // show, scale and layout can stand without a Demonstration; the result then has a null demo
    // and an empty error.
    if (demoName.empty()) {
        if (!scene.settings.empty() || framesGiven) return refuse("The address names no Demonstration.");
        return scene;
    }
    const run::Demonstration* demo = app::findDemonstrationByName(demoName.c_str());
    if (!demo) return refuse("There is no Demonstration '" + demoName + "'. Known: " + knownNames() + ".");
    // Each value read by the same strict reader as the render tool's --set; a field set twice refused.
    const std::string refusal = app::checkSettingsOnce(*demo, scene.settings);
    if (!refusal.empty()) return refuse(refusal + ".");
    scene.demo = demo;
    return scene;
}

}  // namespace mv::app
