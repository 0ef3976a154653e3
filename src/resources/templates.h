// Menu and dialog templates: the program's resources as C++ tables. Dialog positions and sizes
// are in dialog units (one horizontal unit 6/4 logical pixel, one vertical unit 13/8).
#pragma once
#include <cstdint>

namespace mv {

struct MenuItem {
    const char* popup;     // "File", "Functions", "Help"
    const char* text;      // nullptr for a separator
    std::uint32_t command; // 0 for a separator
};

// Menu 104 in the order its items appear.
extern const MenuItem menu104[];
extern const int menu104Count;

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
    const char* caption;   // nullptr: popup with a thin border and no caption
    const char* fontFace;
    int fontPoints;
    int x, y, cx, cy;      // relative to the owner's client area unless centred
    bool centred;
    const ControlTemplate* controls;
    int controlCount;
};

// The template of dialog id (105 to 114), nullptr when there is none.
const DialogTemplate* findDialogTemplate(int id);

}  // namespace mv
