// A mouse click on the main window's picture, in layout pixels. Each backend turns its own click
// into this and sends it to the window procedure as a pictureClick message (window.h), packed as
// pictureClickMessage packs it, as the keys go.
#pragma once
#include <algorithm>
#include <cstdint>

namespace mv::platform {

struct PictureClick {
    int x = 0, y = 0;  // layout pixels from the picture's top-left corner
    bool shift = false;
    bool control = false;
};

// x and y in 14 bits each (a layout is at most 8192 pixels a side; a click outside is clamped to
// its edge), then shift and control.
constexpr std::uint32_t pictureClickMessage(const PictureClick& click) {
    const auto coordinate = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 0x3FFF)); };
    return coordinate(click.x) | coordinate(click.y) << 14 | (click.shift ? 1u << 28 : 0u) |
           (click.control ? 1u << 29 : 0u);
}
constexpr PictureClick clickOfMessage(std::uint32_t value) {
    return PictureClick{static_cast<int>(value & 0x3FFFu), static_cast<int>(value >> 14 & 0x3FFFu),
                        (value & 1u << 28) != 0, (value & 1u << 29) != 0};
}

}  // namespace mv::platform
