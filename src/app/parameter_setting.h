// A Demonstration's field set by name, as its scroll bar would set it: the checks shared by the
// render tool and the browser edition's scene addresses.
#pragma once
#include <string>

#include "app/demonstration.h"
#include "app/recording_dialog.h"

namespace mv {

// The field of that name, nullptr when the Demonstration has none.
const ParameterField* findField(const Demonstration& demo, const std::string& name);

// Empty when text is a number within the field's range (stored in *value when value is given),
// otherwise the reason for refusing it.
std::string checkSetting(const Demonstration& demo, const std::string& name, const std::string& text, float* value);

// Assigns a field through the panel as its scroll bar would ("amplitude[3]", "0.2"): a thumb
// drag to the bar position nearest the value; returns an empty string or the reason for refusing.
std::string applySetting(const Demonstration& demo, RecordingDialog& panel, const std::string& name,
                         const std::string& value);

}  // namespace mv
