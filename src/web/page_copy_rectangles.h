// The rectangles a frame hands to the page's 2D canvas. The canvas converts a rectangle row by
// row, so a row costs about as much as 50 pixels besides its own and a call as much as 1500
// (chromium 156: 0.3 us a call, 10 ns a row, 0.2 ns a pixel); a bound-state frame's rectangles are
// often tall, narrow and side by side, where one rectangle around two costs less than both.
// Plain C++ (the desktop build tests it).
#pragma once

#include "platform/geometry.h"

namespace mv::web {

// What copying r costs, in pixels.
long long pageCopyCost(const platform::Rect& r);

// Joins the two rectangles whose box costs the most less than they do, again until no two such
// remain; the first `count` of rects are replaced, the new count returned. Every pixel of the
// rectangles given lies in those returned (copying more than was drawn changes nothing shown: the
// page's canvas already holds those pixels).
int joinForPageCopy(platform::Rect* rects, int count);

}  // namespace mv::web
