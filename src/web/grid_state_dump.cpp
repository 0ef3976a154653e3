// The grid states as this page's set-ups produce them, for the check that they are the desktop
// solver's to the bit (the same hex words marovelin-grid-tables --dump prints).
#include <emscripten.h>

#include <cstdio>
#include <cstring>

#include "states/eigen_basis.h"
#include "states/potential_shapes.h"

namespace {
void (*const setUps[])() = {mv::states::setUpMorse, mv::states::setUpMorse2, mv::states::setUpBox,
                            mv::states::setUpDoubleBox, mv::states::setUpThinWallBox};
char dumpText[(mv::states::stateCount + mv::states::stateCount * mv::states::gridPointCount) * 8 + 1];

void put(char*& at, float v) {
    std::uint32_t w;
    std::memcpy(&w, &v, sizeof w);
    std::snprintf(at, 9, "%08x", static_cast<unsigned>(w));
    at += 8;
}
}  // namespace

// index: morse, morse2, box, double-box, thin-wall-box; "" for any other.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mv_web_grid_state_dump(int index) {
    if (index >= 0 && index < static_cast<int>(sizeof setUps / sizeof setUps[0])) {
        setUps[index]();
        char* at = dumpText;
        for (float e : mv::states::EigenBasis.energy) put(at, e);
        for (const auto& state : mv::states::EigenBasis.eigenfunction) {
            for (float v : state) put(at, v);
        }
        *at = '\0';
        return dumpText;
    }
    return "";
}
