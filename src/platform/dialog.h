// Dialogs as the panels see them: a dialog procedure receives messages and acts on its dialog
// through DialogHost. Qt-free, so the panel logic is tested on a dialog model without a window.
#pragma once
#include <cstdint>

namespace mv::platform {

// Scroll codes as a real scroll bar produces them from arrow clicks, trough clicks and drags.
enum ScrollCode : int {
    scrollLineUp = 0,
    scrollLineLeft = 0,
    scrollLineDown = 1,
    scrollLineRight = 1,
    scrollPageUp = 2,
    scrollPageLeft = 2,
    scrollPageDown = 3,
    scrollPageRight = 3,
    scrollThumbPosition = 4,
    scrollThumbTrack = 5,
    scrollTop = 6,
    scrollLeft = 6,
    scrollBottom = 7,
    scrollRight = 7,
    scrollEnd = 8,
};

// The standard command identifiers of a dialog: the default button (Enter) and cancel (Esc).
constexpr int commandOk = 1;
constexpr int commandCancel = 2;

enum class MessageKind { init, command, hScroll, vScroll };

struct DialogMessage {
    MessageKind kind = MessageKind::init;
    std::uint32_t command = 0;  // command: identifier in the low word, notification in the high word
    int controlId = 0;          // scroll: the identifier of the scroll bar that sent it
    int code = 0;               // scroll: ScrollCode
    std::int16_t position = 0;  // scroll: thumb position for the thumb codes
};

inline DialogMessage initMessage() { return DialogMessage{MessageKind::init, 0, 0, 0, 0}; }
inline DialogMessage commandMessage(std::uint32_t command) {
    return DialogMessage{MessageKind::command, command, 0, 0, 0};
}
inline DialogMessage scrollMessage(MessageKind kind, int controlId, int code, int position = 0) {
    return DialogMessage{kind, 0, controlId, code, static_cast<std::int16_t>(position)};
}
inline int lowWord(std::uint32_t v) { return static_cast<int>(v & 0xFFFFu); }

// What a dialog procedure may do to its dialog.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void setItemText(int id, const char* text) = 0;
    virtual void setScrollRange(int id, int minimum, int maximum, bool redraw) = 0;
    // A position outside the range puts the thumb at the nearer end, as a real bar does.
    virtual void setScrollPos(int id, int position, bool redraw) = 0;
    virtual int scrollPos(int id) const = 0;
    virtual void endDialog(int result) = 0;
};

// Returns true when it handled the message.
using DialogProcedure = bool (*)(DialogHost& dialog, const DialogMessage& message);

}  // namespace mv::platform
