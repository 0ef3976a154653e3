// Plain geometry and colour records shared by the canvas, the dialogs and the drawing code.
#pragma once
#include <cstdint>

namespace mv::platform {

// Colour as red, green, blue; packed the way the drawing code compares pixels.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};
constexpr Rgb rgb(int r, int g, int b) {
    return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// Logical pixel of the client area, origin top left, y downwards.
struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// Rectangle with exclusive right and bottom edges.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend constexpr bool operator==(Rect, Rect) = default;
};

struct Size {
    int cx = 0, cy = 0;
};

}  // namespace mv::platform
