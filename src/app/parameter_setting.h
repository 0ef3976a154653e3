// A Demonstration's field set by name, as its scroll bar would set it: the checks and the drag
// shared by the render tool and the browser edition's scene addresses.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "run/demonstration.h"
#include "run/dialog_model.h"

namespace mv::app {

// A setting as asked for and the value the field holds once its bar has been moved: the bar
// only gives values on its own steps, so the two may differ.
struct StoredSetting {
    std::string name;
    std::string asked;
    float stored;
    bool differs;  // stored is not the asked value (beyond single-precision rounding)
};

// The field of that name, nullptr when the Demonstration has none.
const run::ParameterField* findField(const run::Demonstration& demo, const std::string& name);

// Empty when text is a decimal number (app/strict_number.h) within the field's range (stored in *value when value is
// given), otherwise the reason for refusing it.
std::string checkSetting(const run::Demonstration& demo, const std::string& name, const std::string& text,
                         float* value);

// The reason the first of these settings would be refused, or an empty string: a caller checks
// them before it opens any file. A later setting of a field replaces an earlier one.
std::string checkSettings(const run::Demonstration& demo,
                          const std::vector<std::pair<std::string, std::string>>& settings);
// The same for settings a person gave (a command line, an address): a field set twice among them
// is refused too, naming the field, since which value was meant cannot be told.
std::string checkSettingsOnce(const run::Demonstration& demo,
                              const std::vector<std::pair<std::string, std::string>>& settings);

// Assigns a field through the panel as its scroll bar would ("amplitude[3]", "0.2"), always,
// also when the thumb already stands at the value's position; returns an empty string or the
// reason for refusing. When stored is given it receives what the field holds afterwards.
std::string applySetting(const run::Demonstration& demo, run::DialogModel& panel, const std::string& name,
                         const std::string& value, StoredSetting* stored = nullptr);

}  // namespace mv::app
