// unit-phase-check: the free-particle unit phases against their yardstick for every finite float
// angle (all 4,278,190,080 of them), on every instruction set this processor runs. Run by hand
// (a few minutes on a handful of cores), not by the tests, which keep a large sample.
//
// Prints, per instruction set, how many cosines and sines differ from the yardstick
// (unitPhaseReference); and whether the yardstick is correctly rounded: where the C library's
// double cosine and sine lie far from halfway between two floats, their floats must be the
// yardstick's; where they lie near it, the 64-bit long double cosl/sinl decides (or cannot).
//   unit-phase-check [threads]
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "simd/instruction_set.h"
#include "simd/unit_phases.h"

namespace {

using mv::simd::InstructionSet;

constexpr int setCount = 3;
constexpr std::uint64_t chunk = 1u << 16;
constexpr std::uint64_t patternCount = std::uint64_t{1} << 32;

float fromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}
std::uint32_t bitsOf(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

struct Counts {
    std::uint64_t angles = 0;
    std::uint64_t differ[setCount] = {};
    std::uint64_t nearHalfway = 0;  // yardstick results checked against long double
    std::uint64_t yardstickWrong = 0;
    std::uint64_t undecided = 0;
};

// How a double result r rounds to f: true unless r lies within `margin` units of the double's
// last place of halfway between f and its neighbour on r's side.
bool farFromHalfway(double r, float f, double margin) {
    if (static_cast<double>(f) == r) return true;
    const float other = std::nextafter(f, r > f ? INFINITY : -INFINITY);
    const double halfway = (static_cast<double>(f) + static_cast<double>(other)) / 2;
    return std::fabs(r - halfway) > margin * std::ldexp(1.0, std::ilogb(r) - 52);
}

// The yardstick's float for one exact-ish long double value: 0 agrees, 1 differs, 2 undecided.
int againstLongDouble(long double exact, float yardstick) {
    const float rounded = static_cast<float>(exact);
    const float other = std::nextafter(rounded, exact > rounded ? INFINITY : -INFINITY);
    const long double halfway = (static_cast<long double>(rounded) + other) / 2;
    if (!(std::fabs(exact - halfway) > 8 * std::fabs(exact) * 0x1p-64L)) return 2;
    return bitsOf(rounded) == bitsOf(yardstick) ? 0 : 1;
}

void checkChunk(std::uint64_t first, const bool (&runs)[setCount], Counts& counts, std::mutex& printing) {
    static thread_local std::vector<float> angle, refCos, refSin, cosine, sine;
    angle.clear();
    for (std::uint64_t b = first; b < first + chunk; ++b) {
        const float a = fromBits(static_cast<std::uint32_t>(b));
        if (std::isfinite(a)) angle.push_back(a);
    }
    const int n = static_cast<int>(angle.size());
    if (n == 0) return;
    counts.angles += static_cast<std::uint64_t>(n);
    refCos.resize(n);
    refSin.resize(n);
    cosine.resize(n);
    sine.resize(n);
    for (int i = 0; i < n; ++i) {
        mv::simd::unitPhaseReference(angle[i], refCos[i], refSin[i]);
        // Where the C library's double results (within 1 unit of their last place; 4 leaves
        // room) lie far from halfway, their floats are the exact values'; elsewhere the long
        // double's must be the yardstick's.
        const double a = angle[i], dc = std::cos(a), ds = std::sin(a);
        const float fc = static_cast<float>(dc), fs = static_cast<float>(ds);
        const bool cosSure = farFromHalfway(dc, fc, 4), sinSure = farFromHalfway(ds, fs, 4);
        int c = cosSure ? bitsOf(fc) != bitsOf(refCos[i]) : 0;
        int s = sinSure ? bitsOf(fs) != bitsOf(refSin[i]) : 0;
        if (!cosSure || !sinSure) {
            ++counts.nearHalfway;
            const long double al = angle[i];
            if (!cosSure) c = againstLongDouble(cosl(al), refCos[i]);
            if (!sinSure) s = againstLongDouble(sinl(al), refSin[i]);
        }
        if (c == 1 || s == 1) {
            ++counts.yardstickWrong;
            std::lock_guard<std::mutex> lock(printing);
            std::printf("yardstick not correctly rounded at %a\n", angle[i]);
        }
        if (c == 2 || s == 2) ++counts.undecided;
    }
    for (int s = 0; s < setCount; ++s) {
        if (!runs[s]) continue;
        mv::simd::unitPhases(mv::simd::instructionSets[s], angle.data(), cosine.data(), sine.data(), n);
        for (int i = 0; i < n; ++i) {
            if (bitsOf(cosine[i]) == bitsOf(refCos[i]) && bitsOf(sine[i]) == bitsOf(refSin[i])) continue;
            if (++counts.differ[s] <= 20) {
                std::lock_guard<std::mutex> lock(printing);
                std::printf("%s differs at %a: cos %a (yardstick %a), sin %a (yardstick %a)\n",
                            mv::simd::instructionSetName(mv::simd::instructionSets[s]), angle[i], cosine[i], refCos[i],
                            sine[i], refSin[i]);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int threads = argc > 1 ? std::atoi(argv[1]) : static_cast<int>(std::thread::hardware_concurrency());
    if (threads < 1) threads = 1;
    bool runs[setCount];
    for (int s = 0; s < setCount; ++s) runs[s] = mv::simd::processorRuns(mv::simd::instructionSets[s]);

    std::atomic<std::uint64_t> next{0};
    std::mutex printing;
    std::vector<Counts> counts(threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            for (std::uint64_t first; (first = next.fetch_add(chunk)) < patternCount;)
                checkChunk(first, runs, counts[w], printing);
        });
    for (std::thread& t : workers) t.join();

    Counts total;
    for (const Counts& c : counts) {
        total.angles += c.angles;
        for (int s = 0; s < setCount; ++s) total.differ[s] += c.differ[s];
        total.nearHalfway += c.nearHalfway;
        total.yardstickWrong += c.yardstickWrong;
        total.undecided += c.undecided;
    }
    std::printf("finite float angles: %" PRIu64 "\n", total.angles);
    bool same = true;
    for (int s = 0; s < setCount; ++s) {
        const char* name = mv::simd::instructionSetName(mv::simd::instructionSets[s]);
        if (!runs[s]) {
            std::printf("%s: not run by this processor\n", name);
            continue;
        }
        std::printf("%s: %" PRIu64 " angles differ from the yardstick\n", name, total.differ[s]);
        same = same && total.differ[s] == 0;
    }
    std::printf("yardstick: %" PRIu64 " angles near halfway checked with long double, %" PRIu64
                " not correctly rounded, %" PRIu64 " undecided\n",
                total.nearHalfway, total.yardstickWrong, total.undecided);
    return same && total.yardstickWrong == 0 ? 0 : 1;
}
