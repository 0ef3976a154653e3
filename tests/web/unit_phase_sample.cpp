// The browser edition's unit phases for node: the page's own kernel and its reference, over
// whole arrays, for tests/web/unit_phases_test.mjs.
#include <emscripten/emscripten.h>

#include "simd/instruction_set.h"
#include "simd/unit_phases.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void mv_unit_phases(const float* angle, float* cosine, float* sine, int count) {
    mv::simd::unitPhases(mv::simd::bestInstructionSet(), angle, cosine, sine, count);
}

EMSCRIPTEN_KEEPALIVE void mv_unit_phase_reference(const float* angle, float* cosine, float* sine, int count) {
    for (int k = 0; k < count; ++k) mv::simd::unitPhaseReference(angle[k], cosine[k], sine[k]);
}
}
