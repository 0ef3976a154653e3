/*
 * Turns a step's stores into offsets for one picture's stride and packs their position and group
 * counts into one word per slot. The drawing loop calls useScale when the scale changes, then
 * makeStepOffsets for a slot whose word is still 0; later draws at that scale read the word alone.
 * The words index the shared offsets array, so both are emptied together. Whether threes are
 * masked is one atomic for the whole program, settled at first use or by maskScaledThrees.
 */
#include "raster/scaled_step_offsets.h"

#include <algorithm>
#include <atomic>

namespace mv::raster {

namespace {
// Room for a few thousand steps' offsets to begin with.
constexpr std::size_t firstWords = std::size_t{1} << 16;
constexpr std::size_t entrySlots = std::size_t{2} * detail::stepSlots;
}  // namespace

// make_unique zeroes the words, and 0 is what marks a slot as not yet made.
ScaledStepOffsets::ScaledStepOffsets(int rowStride)
    : stride(rowStride), entries(std::make_unique<std::uint64_t[]>(entrySlots)) {
    offsets.reserve(firstWords);
}

ScaledStepOffsets* createScaledStepOffsets(int stride) { return new ScaledStepOffsets(stride); }

void deleteScaledStepOffsets(ScaledStepOffsets* offsets) { delete offsets; }

int scaledStepOffsetSteps(const ScaledStepOffsets* offsets) { return offsets ? offsets->steps : 0; }

int scaledStepOffsetFootprints(const ScaledStepOffsets* offsets) { return offsets ? offsets->footprints : 0; }

std::size_t scaledStepOffsetBytes(const ScaledStepOffsets* offsets) {
    return offsets ? offsets->offsets.size() * sizeof(std::int32_t) : 0;
}

namespace [[gnu::visibility("hidden")]] detail {

namespace {
bool processorMasks() {
#if defined(__x86_64__)
    static const bool masks = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512vl") != 0;
    }();
    return masks;
#else
    return false;
#endif
}
// 1 or 0 once known, -1 before.
std::atomic<int> maskedThrees{-1};
}  // namespace

bool processorMasksStores() {
    const int masked = maskedThrees.load(std::memory_order_relaxed);
    if (masked >= 0) [[likely]]
        return masked != 0;
    int unknown = -1;
    // Stores only over -1, so a choice maskScaledThrees makes in between survives; the reload then
    // returns whichever value won.
    maskedThrees.compare_exchange_strong(unknown, processorMasks() ? 1 : 0);
    return maskedThrees.load(std::memory_order_relaxed) != 0;
}

void useScale(ScaledStepOffsets& o, int eighths) {
    std::fill(o.entries.get(), o.entries.get() + entrySlots, 0);
    o.offsets.clear();  // its room stays for the new scale's steps
    o.steps = 0;
    o.footprints = 0;
    o.byContents.clear();
    o.eighths = eighths;
}

std::uint64_t makeStepOffsets(ScaledStepOffsets& o, int slot, const StepShape& shape) {
    ++o.steps;
    int n = 0;
    // Only the first offset's index has to fit the word's upper 26 bits; the groups' counts give
    // the rest.
    bool fits = o.offsets.size() < (std::size_t{1} << firstBits);
    for (int k = 0; k < storeSizes; ++k) {
        fits = fits && shape.groups[k] < (1 << countBits[k]);
        n += shape.groups[k] * storeGroup;
    }
    if (!fits) {
        o.entries[slot] = drawFromShape;
        return drawFromShape;
    }
    // The offsets are written after the others and kept there only when no footprint made
    // before has the same groups and offsets.
    const std::size_t first = o.offsets.size();
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the groups and the offsets
    const auto mix = [&](std::uint32_t w) { hash = (hash ^ w) * 1099511628211ull; };
    for (const int groups : shape.groups) mix(static_cast<std::uint32_t>(groups));
    for (int k = 0; k < n; ++k) {
        // Negative for pixels above or left of the start: row -1, column 3 at stride 100 gives
        // -97.
        const std::int32_t offset = shape.stores[k].row * o.stride + shape.stores[k].column;
        o.offsets.push_back(offset);
        mix(static_cast<std::uint32_t>(offset));
    }
    const std::uint64_t entry = stepEntry(first, shape.groups);
    const auto [found, added] = o.byContents.try_emplace(hash, entry);
    if (!added) {
        const std::uint64_t other = found->second;
        // Taken after the pushes above, which may have moved the array.
        const std::int32_t* them = o.offsets.data() + entryFirst(other);
        const std::uint64_t counts = (std::uint64_t{1} << (64 - firstBits)) - 1;
        // Equal counts mean equally many offsets, so the comparison stays within the other
        // footprint's; the index bits are masked off as they always differ.
        if ((other & counts) == (entry & counts) &&
            std::equal(o.offsets.begin() + static_cast<std::ptrdiff_t>(first), o.offsets.end(), them)) {
            o.offsets.resize(first);
            o.entries[slot] = other;
            return other;
        }
        // Another footprint with the same hash, rarely: this one stays unshared.
    }
    ++o.footprints;
    o.entries[slot] = entry;
    return entry;
}

}  // namespace detail

bool maskScaledThrees(bool use) {
    // Asking for masks on a processor without them stores 0. If nothing was settled before, the
    // result is what first use would have chosen.
    const int was = detail::maskedThrees.exchange(use && detail::processorMasks() ? 1 : 0);
    return was < 0 ? detail::processorMasks() : was != 0;
}

}  // namespace mv::raster
