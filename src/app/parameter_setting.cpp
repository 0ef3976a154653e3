#include "app/parameter_setting.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
}  // namespace

const run::ParameterField* findField(const run::Demonstration& demo, const std::string& name) {
    for (const run::ParameterField& field : demo.fields) {
        if (name == field.name) return &field;
    }
    return nullptr;
}

std::string checkSetting(const run::Demonstration& demo, const std::string& name, const std::string& text, float* value) {
    const run::ParameterField* field = findField(demo, name);
    if (!field) {
        return "'" + name + "' is not a field of " + demo.renderName + " (fields: " + fieldList(demo) + ")";
    }
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) {
        return "'" + text + "' is not a number (setting " + name + ")";
    }
    // The bars' own ends are single-precision multiples of their steps; allow for that rounding.
    const float slack = 1e-6f * std::max(1.0f, std::fabs(field->maximum - field->minimum));
    if (v < field->minimum - slack || v > field->maximum + slack) {
        char range[96];
        std::snprintf(range, sizeof range, "%g to %g", static_cast<double>(field->minimum),
                      static_cast<double>(field->maximum));
        return "value " + text + " for " + name + " is outside the panel's range " + range;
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
        *stored = StoredSetting{name, value, now,
                                std::fabs(now - v) > 1e-6f * std::max(1.0f, std::fabs(v))};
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

}  // namespace mv::app
