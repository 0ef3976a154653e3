// Runs a piece of frame code compiled for each instruction set: body(tag) is inlined into one
// function per set, built with that set's vector width, and the call picks the one asked for.
// The body must be a lambda marked [[gnu::always_inline]] that takes the tag (an
// std::integral_constant of the set) as its argument; it is then compiled three times.
#pragma once
#include <type_traits>

#include "simd/instruction_set.h"

namespace mv::simd {

template <InstructionSet set>
using InstructionSetTag = std::integral_constant<InstructionSet, set>;

namespace dispatch_detail {
template <typename Body>
[[gnu::target("avx512f")]] void onAvx512(Body& body) {
    body(InstructionSetTag<InstructionSet::avx512>{});
}
template <typename Body>
[[gnu::target("avx2")]] void onAvx2(Body& body) {
    body(InstructionSetTag<InstructionSet::avx2>{});
}
template <typename Body>
void onBaseline(Body& body) {
    body(InstructionSetTag<InstructionSet::baseline>{});
}
}  // namespace dispatch_detail

template <typename Body>
void onInstructionSet(InstructionSet set, Body body) {
    switch (set) {
    case InstructionSet::avx512: dispatch_detail::onAvx512(body); return;
    case InstructionSet::avx2: dispatch_detail::onAvx2(body); return;
    case InstructionSet::baseline: break;
    }
    dispatch_detail::onBaseline(body);
}

}  // namespace mv::simd
