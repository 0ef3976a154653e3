// One Demonstration as the menu, the render tool and the tests see it.
#pragma once
#include <cstdint>

#include "run/run_protocol.h"
#include "platform/dialog.h"

namespace mv {

// A field of a Demonstration's parameter record that a scroll bar sets. The render tool's
// --set turns a value into the bar's position and sends the panel a thumb message, as a user
// dragging that bar would.
struct ParameterField {
    const char* name;          // "kineticEnergy1", "amplitude[3]", "timeStep", "alpha", ...
    int barId;                 // the scroll bar that sets it
    MessageKind scrollKind;    // hScroll or vScroll
    float minimum, maximum;    // the range the panel allows
    int (*positionForValue)(float value);  // the bar position that gives the value nearest to it
    float (*currentValue)();   // the stored value, to report what was set
};

// One --set of a scene: the field's name and its value.
struct SceneSetting {
    const char* field;
    float value;
};
constexpr int sceneSettingLimit = 32;

struct Demonstration {
    const char* renderName;    // "two-waves", "box", ...
    const char* menuText;      // "Free Particle: Two Waves", ...
    std::uint32_t command;     // menu command identifier
    AnimationEntry entry;
    int dialogId;
    DialogProcedure panel;
    bool panelHasStart;
    const ParameterField* fields;
    int fieldCount;
    // The settings, in the order to give them, that bring a fresh run (program start, panel
    // just opened) to the parameters as they are now; returns how many it wrote.
    int (*sceneSettings)(SceneSetting (&out)[sceneSettingLimit]) = nullptr;
};

}  // namespace mv
