// The rasterizers' tables that are worked out slot by slot, each slot the first time it is
// drawn, and then only read: the shapes of short segments and steps, and the same as offsets in
// one picture's rows. Internal to the rasterizers.
//
// A slot is asked for by its index; the table's contents are one block (laid out as its user
// declares them, so that a slot's entries may be packed one after another), and `fill` writes the
// entries of the slot asked for. Reading a filled slot costs one load of its flag and a branch.
#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <type_traits>

namespace mv::raster {

// Who may ask a table for its slots.
enum class TableSharing {
    // Any drawing thread (the tables all pictures share, kept for the program's life): a slot is
    // filled under the table's lock, once, and published to the other threads by its flag.
    threads,
    // Only the one thread that draws on the picture owning the table (the picture's offsets):
    // plain flags and no lock.
    owner,
};

template <typename Contents, std::size_t Slots, TableSharing sharing>
class LazyTable {
public:
    constexpr LazyTable() = default;
    LazyTable(const LazyTable&) = delete;
    LazyTable& operator=(const LazyTable&) = delete;

    // The contents, with `slot` filled: fill(contents) runs the first time the slot is asked for.
    template <typename Fill>
    Contents& at(std::size_t slot, Fill&& fill) {
        if (!ready(slot)) [[unlikely]]
            fillSlot(slot, fill);
        return contents_;
    }

    // Where the flag of `slot` lies, and its size (for a count of what the drawing reads).
    const void* flag(std::size_t slot) const { return &ready_[slot]; }
    static constexpr std::size_t flagSize = sizeof(bool);

    // The contents without any check (for entries of slots known to be filled).
    Contents& contents() { return contents_; }

    // Every slot empty again; its entries stay until filled anew. Only for a table of one owner.
    void clear() requires(sharing == TableSharing::owner) {
        for (bool& r : ready_) r = false;
    }

    // The same for a shared table, only while no other thread may ask it for a slot.
    void clearUnshared() {
        for (Flag& r : ready_) r = false;
    }

private:
    using Flag = std::conditional_t<sharing == TableSharing::threads, std::atomic<bool>, bool>;
    struct NoLock {
        void lock() {}
        void unlock() {}
    };
    using Lock = std::conditional_t<sharing == TableSharing::threads, std::mutex, NoLock>;

    bool ready(std::size_t slot) const {
        if constexpr (sharing == TableSharing::threads)
            return ready_[slot].load(std::memory_order_acquire);
        else
            return ready_[slot];
    }

    // Off the drawing path: a slot is filled once.
    template <typename Fill>
    [[gnu::noinline]] void fillSlot(std::size_t slot, Fill& fill) {
        std::lock_guard<Lock> lock(filling_);
        if constexpr (sharing == TableSharing::threads) {
            if (ready_[slot].load(std::memory_order_relaxed)) return;  // filled by another thread meanwhile
            fill(contents_);
            ready_[slot].store(true, std::memory_order_release);
        } else {
            fill(contents_);
            ready_[slot] = true;
        }
    }

    Flag ready_[Slots] = {};
    Contents contents_{};
    [[no_unique_address]] Lock filling_;
};

}  // namespace mv::raster
