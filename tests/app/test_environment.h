// What the long-running tests take from their environment: seeds and sizes given as variables,
// and whether the build runs under a sanitizer (which makes every step many times slower).
#pragma once
#include <cstdint>
#include <cstdlib>

namespace mv::test {

inline std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return std::strtoull(text, nullptr, 0);
}

constexpr bool underSanitizer() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#else
    return false;
#endif
}

constexpr bool underThreadSanitizer() {
#if defined(__SANITIZE_THREAD__)
    return true;
#else
    return false;
#endif
}

}  // namespace mv::test
