// What the long-running tests take from their environment: seeds and sizes given as variables,
// so that a failure can be replayed and a slow build can do less.
#pragma once
#include <cstdint>
#include <cstdlib>

namespace mv::test {

inline std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtoull(text, nullptr, 0);
}

}  // namespace mv::test
