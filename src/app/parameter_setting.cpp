#include "app/parameter_setting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/strict_number.h"

namespace mv::app {

namespace {
std::string fieldList(const run::Demonstration& demo) {
    std::string list;
    for (const run::ParameterField& field : demo.fields) {
        if (!list.empty()) list += ", ";
        list += field.name;
    }
    return list.empty() ? std::string("none") : list;
}

std::string rangeText(const run::ParameterField& field) {
    char range[96];
    std::snprintf(range, sizeof range, "%g to %g", static_cast<double>(field.minimum),
                  static_cast<double>(field.maximum));
    return range;
}
}  // namespace

const run::ParameterField* findField(const run::Demonstration& demo, const std::string& name) {
    for (const run::ParameterField& field : demo.fields) {
        if (name == field.name) return &field;
    }
    return nullptr;
}

std::string checkSetting(const run::Demonstration& demo, const std::string& name, const std::string& text,
                         float* value) {
    const run::ParameterField* field = findField(demo, name);
    if (!field) {
        return "'" + name + "' is not a field of " + demo.renderName + " (fields: " + fieldList(demo) + ")";
    }
    float v = 0;
    std::string fault = readDecimal(text, field->minimum < 0, &v);
    // A negative number for a field that cannot be negative is a number outside its range.
    if (!fault.empty() && field->minimum >= 0 && readDecimal(text, true, &v).empty()) {
        return "value " + text + " for " + name + " is outside the panel's range " + rangeText(*field) +
               " (it cannot be negative)";
    }
    if (!fault.empty()) {
        return "'" + text + "' is not a number (setting " + name + "): " + fault + "; a decimal number from " +
               rangeText(*field) + " is wanted";
    }
    // The bars' own ends are single-precision multiples of their steps; allow for that rounding.
    const float slack = 1e-6f * std::max(1.0f, std::fabs(field->maximum - field->minimum));
    if (v < field->minimum - slack || v > field->maximum + slack) {
        return "value " + text + " for " + name + " is outside the panel's range " + rangeText(*field);
    }
    if (value) *value = v;
    return {};
}

std::string applySetting(const run::Demonstration& demo, run::DialogModel& panel, const std::string& name,
                         const std::string& value, StoredSetting* stored) {
    float v = 0;
    std::string refusal = checkSetting(demo, name, value, &v);
    if (!refusal.empty()) return refusal;
    const run::ParameterField& field = *findField(demo, name);
    // A drag ends with the thumb-position code at the final place, as a user's drag does.
    const auto drag = [&](int position) {
        panel.send(platform::scrollMessage(field.scrollKind, field.barId, platform::scrollThumbTrack, position));
        panel.send(platform::scrollMessage(field.scrollKind, field.barId, platform::scrollThumbPosition, position));
    };
    const int position = field.positionForValue(v);
    // Some bars take a value only when their thumb moves, and a thumb that stands on the
    // position already would leave the field as it was: it is dragged a step away first (the
    // other way at the end of its range), as a user would do to set it.
    if (panel.scrollPos(field.barId) == position) {
        drag(position + 1);
        if (panel.scrollPos(field.barId) == position) drag(position - 1);
    }
    drag(position);
    if (stored) {
        const float now = field.currentValue();
        *stored = StoredSetting{name, value, now, std::fabs(now - v) > 1e-6f * std::max(1.0f, std::fabs(v))};
    }
    return {};
}

std::string checkSettings(const run::Demonstration& demo,
                          const std::vector<std::pair<std::string, std::string>>& settings) {
    for (const auto& [name, value] : settings) {
        std::string refusal = checkSetting(demo, name, value, nullptr);
        if (!refusal.empty()) return refusal;
    }
    return {};
}

std::string checkSettingsOnce(const run::Demonstration& demo,
                              const std::vector<std::pair<std::string, std::string>>& settings) {
    for (std::size_t k = 0; k < settings.size(); ++k) {
        for (std::size_t j = 0; j < k; ++j) {
            // Two values for one field: which one was meant cannot be told.
            if (settings[j].first == settings[k].first) {
                return "'" + settings[k].first + "' is set twice (to " + settings[j].second + " and to " +
                       settings[k].second + "); set it once";
            }
        }
    }
    return checkSettings(demo, settings);
}

}  // namespace mv::app
