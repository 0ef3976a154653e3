// Frames compressed on several threads and written in their order. The producer (the animation
// thread) fills one slot per frame; workers encode the slots, any number at once; one writer
// thread writes them strictly in the order they were filled. A frame's encoding may read the
// frame before it: that slot is kept until the later frame has been written. Slots are reused,
// so memory stays flat however long the export runs; a producer that is ahead waits.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mv {

class OrderedFramePool {
public:
    struct Slot {
        int index = 0;                         // the frame's number in the order of filling, from 0
        std::vector<std::uint32_t> pixels;     // filled by the producer
        std::vector<std::uint8_t> encoded[2];  // filled by a worker (two outputs at most)
    };
    // Return an empty string or the reason for failing; the first failure stops the pool.
    // worker: 0 .. workers-1, for per-thread state. previous: the frame before, or nullptr.
    using Encode = std::function<std::string(int worker, Slot& slot, const Slot* previous)>;
    using Write = std::function<std::string(Slot& slot)>;

    static constexpr std::size_t defaultMemoryBudget = std::size_t(512) << 20;
    // Slots are bounded by memoryBudget / frameBytes (at least 3).
    OrderedFramePool(int workers, std::size_t frameBytes, Encode encode, Write write,
                     std::size_t memoryBudget = defaultMemoryBudget);
    // The number of slots such a pool has (each holds a frame's pixels and its encoded bytes).
    static int slotsFor(int workers, std::size_t frameBytes, std::size_t memoryBudget = defaultMemoryBudget);
    ~OrderedFramePool();  // stops the threads; what was not written is dropped
    OrderedFramePool(const OrderedFramePool&) = delete;
    OrderedFramePool& operator=(const OrderedFramePool&) = delete;

    // The next slot to fill (waits while the workers are a whole pool behind), or nullptr once
    // the pool has failed or finished. Every acquire is followed by submit before the next acquire.
    Slot* acquire();
    void submit(Slot* slot);
    // Waits until every submitted frame has been written, or the first failure, and then stops
    // every thread: once it returns, encode and write are never called again. False when
    // anything failed.
    bool finish();

    int workers() const { return static_cast<int>(workers_.size()); }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    int framesWritten() const;
    std::string error() const;

private:
    void work(int worker);
    void writeInOrder();
    void fail(const std::string& reason);
    void stop();

    Encode encode_;
    Write write_;
    std::vector<Slot> slots_;
    std::vector<int> encodedIndex_;  // per slot: the frame it holds once encoded, else -1
    // Frames are filled, taken by the workers and written in the same order: frames taken_ up
    // to submitted_ wait for a worker.
    int submitted_ = 0, taken_ = 0, written_ = 0;
    bool failed_ = false, stopping_ = false;
    std::string error_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
    std::thread writer_;
};

}  // namespace mv
