// A dialog template: the dialog and its controls, positions and sizes in dialog units (one
// horizontal unit 6/4 logical pixel, one vertical unit 13/8). The window builds dialogs from them.
#pragma once

namespace mv::platform {

enum class ControlKind {
    defaultPushButton,
    pushButton,
    staticLeft,
    staticCentred,
    groupBox,       // title at the left
    groupBoxRight,  // title at the right
    horizontalScrollBar,
    verticalScrollBar,
};

struct ControlTemplate {
    ControlKind kind;
    int id;            // -1 for controls without an identifier
    const char* text;  // "\r" separates lines of a static text
    int x, y, cx, cy;
};

struct DialogTemplate {
    int id;
    const char* caption;  // nullptr: popup with a thin border and no caption
    const char* fontFace;
    int fontPoints;
    int x, y, cx, cy;  // relative to the owner's client area unless centred
    bool centred;
    const ControlTemplate* controls;
    int controlCount;
};

}  // namespace mv::platform
