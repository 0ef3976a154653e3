#include "raster/scaled_step_offsets.h"

#include <algorithm>

namespace mv::raster {

namespace {
// Room for a few thousand steps' blocks a chunk.
constexpr std::size_t chunkWords = std::size_t{1} << 16;
constexpr std::size_t blockSlots = std::size_t{2} * detail::stepSlots;
}  // namespace

ScaledStepOffsets::ScaledStepOffsets(int rowStride)
    : stride(rowStride), blocks(std::make_unique<const std::int32_t*[]>(blockSlots)) {}

ScaledStepOffsets* createScaledStepOffsets(int stride) { return new ScaledStepOffsets(stride); }

void deleteScaledStepOffsets(ScaledStepOffsets* offsets) { delete offsets; }

int scaledStepOffsetSteps(const ScaledStepOffsets* offsets) { return offsets ? offsets->steps : 0; }

int scaledStepOffsetFootprints(const ScaledStepOffsets* offsets) { return offsets ? offsets->footprints : 0; }

std::size_t scaledStepOffsetBytes(const ScaledStepOffsets* offsets) {
    return offsets ? offsets->words * sizeof(std::int32_t) : 0;
}

namespace [[gnu::visibility("hidden")]] detail {

void useScale(ScaledStepOffsets& o, int eighths) {
    std::fill(o.blocks.get(), o.blocks.get() + blockSlots, nullptr);
    // The first chunk stays for the new scale's steps.
    if (o.chunks.size() > 1) o.chunks.resize(1);
    o.free = o.chunks.empty() ? nullptr : o.chunks[0].get();
    o.left = o.chunks.empty() ? 0 : chunkWords;
    o.words = 0;
    o.steps = 0;
    o.footprints = 0;
    o.byContents.clear();
    o.eighths = eighths;
}

const std::int32_t* makeStepOffsets(ScaledStepOffsets& o, int slot, const StepShape& shape) {
    const int n = (shape.groups[0] + shape.groups[1] + shape.groups[2]) * storeGroup;
    const std::size_t words = blockHeader + static_cast<std::size_t>(n);
    // The block is written where the next one goes and kept there only when no block made
    // before holds the same words.
    if (words > o.left) {
        const std::size_t size = std::max(chunkWords, words);
        o.chunks.push_back(std::make_unique<std::int32_t[]>(size));
        o.free = o.chunks.back().get();
        o.left = size;
    }
    std::int32_t* block = o.free;
    std::copy(shape.groups, shape.groups + 3, block);
    block[3] = n;
    for (int k = 0; k < n; ++k) block[blockHeader + k] = shape.stores[k].row * o.stride + shape.stores[k].column;
    ++o.steps;
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a over the words
    for (std::size_t k = 0; k < words; ++k) {
        hash = (hash ^ static_cast<std::uint32_t>(block[k])) * 1099511628211ull;
    }
    const auto [found, added] = o.byContents.try_emplace(hash, block);
    if (!added && std::equal(block, block + words, found->second)) {
        o.blocks[slot] = found->second;
        return found->second;
    }
    // A new block (or, rarely, one whose hash another holds: kept, unshared).
    o.free += words;
    o.left -= words;
    o.words += words;
    ++o.footprints;
    o.blocks[slot] = block;
    return block;
}

}  // namespace detail
}  // namespace mv::raster
