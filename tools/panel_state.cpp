// marovelin-panel-state DEMO [BAR:CODE[:POSITION] ...]: opens a Demonstration's panel on a
// dialog model as its menu command does, sends the given scroll codes (line and page codes, and
// thumb position and track with the position) to the given bars, each followed by end scroll, and prints what the panel
// then shows as JSON: every labelled control's text and every scroll bar's range and position. The browser tests
// compare the page's panels with it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/demonstration_table.h"
#include "raster/text_code_points.h"
#include "resources/templates.h"
#include "run/dialog_model.h"

namespace {

// Writes one control text to the standard output as a quoted JSON string in UTF-8. decodeTextByte
// turns each byte into a 16-bit code unit, which is then encoded in one, two or three bytes. The
// pointer must not be null; an empty text prints as two quotes.
void putJsonString(const char* bytes) {
    std::string out = "\"";
    for (const char* p = bytes; *p; ++p) {
        const char16_t c = mv::raster::decodeTextByte(static_cast<unsigned char>(*p), false);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Values from 0x80 to 0x7FF take two bytes, the low six bits in the second. A decoded
            // 0xE9 gives 0xC3 (0xE9 >> 6 is 3) and 0xA9 (the low bits are 0x29).
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // The remaining values take three bytes: a decoded 0x2022 gives 0xE2 0x80 0xA2.
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    std::fputs((out + "\"").c_str(), stdout);
}

bool isBar(mv::platform::ControlKind kind) {
    return kind == mv::platform::ControlKind::horizontalScrollBar ||
           kind == mv::platform::ControlKind::verticalScrollBar;
}

}  // namespace

int main(int argc, char** argv) {
    // A missing argument, an unknown name and an absent template all end as a null t, so the one
    // test below covers them.
    const mv::run::Demonstration* demo = argc >= 2 ? mv::app::findDemonstrationByName(argv[1]) : nullptr;
    const mv::platform::DialogTemplate* t = demo ? mv::resources::findDialogTemplate(demo->dialogId) : nullptr;
    if (!t) {
        std::fprintf(stderr, "usage: marovelin-panel-state DEMO [BAR:CODE[:POSITION] ...]\n");
        return 2;
    }
    mv::run::DialogModel panel(demo->panel);
    (void)panel.init();
    // Each argument is checked and applied in turn, and the JSON is printed only after the last,
    // so a refusal leaves the standard output empty.
    for (int k = 2; k < argc; ++k) {
        char* end = nullptr;
        const long bar = std::strtol(argv[k], &end, 10);
        // Each strtol leaves end at the first character it did not take, where the next separator
        // is looked for. Without a colon the code becomes -1, which the test below refuses.
        const long code = *end == ':' ? std::strtol(end + 1, &end, 10) : -1;
        const bool thumb = code == mv::platform::scrollThumbPosition || code == mv::platform::scrollThumbTrack;
        // Only thumb codes take a position, 0 if none is given. After another code a second colon
        // stays at end and gets the argument refused.
        const long position = thumb && *end == ':' ? std::strtol(end + 1, &end, 10) : 0;
        const mv::platform::ControlTemplate* control = nullptr;
        for (int c = 0; c < t->controlCount; ++c) {
            // Both the number and the kind must match, so the number of a label or button is
            // refused too.
            if (t->controls[c].id == bar && isBar(t->controls[c].kind)) control = &t->controls[c];
        }
        if (!control || *end != '\0' || code < 0 || code > 5) {
            std::fprintf(stderr, "marovelin-panel-state: '%s' is not BAR:CODE[:POSITION] of a bar, code 0 to 5\n",
                         argv[k]);
            return 2;
        }
        const bool vertical = control->kind == mv::platform::ControlKind::verticalScrollBar;
        (void)panel.scroll(static_cast<int>(bar), vertical, static_cast<int>(code), static_cast<int>(position));
        (void)panel.scroll(static_cast<int>(bar), vertical, mv::platform::scrollEnd);
    }
    std::printf("{\"texts\": {");
    bool first = true;
    for (int c = 0; c < t->controlCount; ++c) {
        const mv::platform::ControlTemplate& control = t->controls[c];
        if (control.id < 0 || isBar(control.kind) || control.kind == mv::platform::ControlKind::groupBox ||
            control.kind == mv::platform::ControlKind::groupBoxRight)
            continue;
        std::printf("%s\"%d\": ", first ? "" : ", ", control.id);
        first = false;
        const std::string set = panel.text(control.id);
        // A text the panel has set wins, even an empty one; otherwise the template's own text is
        // shown.
        putJsonString(panel.hasText(control.id) ? set.c_str() : (control.text ? control.text : ""));
    }
    std::printf("}, \"bars\": {");
    first = true;
    for (int c = 0; c < t->controlCount; ++c) {
        const mv::platform::ControlTemplate& control = t->controls[c];
        if (!isBar(control.kind)) continue;
        std::printf("%s\"%d\": [%d, %d, %d]", first ? "" : ", ", control.id, panel.rangeMin(control.id),
                    panel.rangeMax(control.id), panel.scrollPos(control.id));
        first = false;
    }
    std::printf("}}\n");
    return 0;
}
