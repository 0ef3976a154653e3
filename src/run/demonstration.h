// One Demonstration as the menu, the render tool and the tests see it.
#pragma once
#include <cstdint>
#include <span>

#include "platform/dialog.h"
#include "run/run_protocol.h"

namespace mv::run {

// A field of a Demonstration's parameter record that a scroll bar sets. The render tool's
// --set turns a value into the bar's position and sends the panel a thumb message, as a user
// dragging that bar would.
struct ParameterField {
    const char* name;                      // "kineticEnergy1", "amplitude[3]", "timeStep", "alpha", ...
    int barId;                             // the scroll bar that sets it
    platform::MessageKind scrollKind;      // hScroll or vScroll
    float minimum, maximum;                // the range the panel allows
    int (*positionForValue)(float value);  // the bar position that gives the value nearest to it
    float (*currentValue)();               // the stored value, to report what was set
};

// One --set of a scene: the field's name and its value.
struct SceneSetting {
    const char* field;
    float value;
};
constexpr int sceneSettingLimit = 32;

struct Demonstration {
    const char* renderName;  // "two-waves", "box", ...
    const char* menuText;    // "Free Particle: Two Waves", ...
    std::uint32_t command;   // menu command identifier
    int dialogId;            // the control panel
    AnimationEntry entry;    // entry.waitsForStart: the panel has START
    platform::DialogProcedure panel;
    std::span<const ParameterField> fields;
    // The settings, in the order to give them, that bring a fresh run (program start, panel
    // just opened) to the parameters as they are now; returns how many it wrote.
    int (*sceneSettings)(SceneSetting (&out)[sceneSettingLimit]) = nullptr;
};

// The record of a Demonstration whose identity (render name, menu text and command, dialog,
// whether it waits for START) stands in the program's catalogue entry info.
template <typename Info>
constexpr Demonstration makeDemonstration(const Info& info, ThreadRoutine routine, platform::DialogProcedure panel,
                                          std::span<const ParameterField> fields,
                                          int (*sceneSettings)(SceneSetting (&out)[sceneSettingLimit])) {
    return Demonstration{.renderName = info.renderName,
                         .menuText = info.menuText,
                         .command = info.command,
                         .dialogId = info.dialogId,
                         .entry = {.routine = routine, .waitsForStart = info.waitsForStart},
                         .panel = panel,
                         .fields = fields,
                         .sceneSettings = sceneSettings};
}

}  // namespace mv::run
