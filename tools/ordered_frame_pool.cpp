#include "ordered_frame_pool.h"

#include <algorithm>

namespace mv {

OrderedFramePool::OrderedFramePool(int workers, std::size_t frameBytes, Encode encode, Write write,
                                   std::size_t memoryBudget)
    : encode_(std::move(encode)), write_(std::move(write)) {
    workers = std::max(1, workers);
    slots_.resize(static_cast<std::size_t>(slotsFor(workers, frameBytes, memoryBudget)));
    encodedIndex_.assign(slots_.size(), -1);
    for (int w = 0; w < workers; ++w) workers_.emplace_back([this, w] { work(w); });
    writer_ = std::thread([this] { writeInOrder(); });
}

int OrderedFramePool::slotsFor(int workers, std::size_t frameBytes, std::size_t memoryBudget) {
    // Each worker needs a frame and the one before it, the writer one, the producer one.
    const std::size_t wanted = 2 * static_cast<std::size_t>(std::max(1, workers)) + 2;
    const std::size_t affordable = memoryBudget / std::max<std::size_t>(frameBytes, 1);
    return static_cast<int>(std::max<std::size_t>(3, std::min(wanted, affordable)));
}

OrderedFramePool::~OrderedFramePool() { stop(); }

// The threads may be inside encode_ or write_, which touch the caller's state: the pool is done
// only when every one of them has been joined.
void OrderedFramePool::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : workers_) {
        if (t.joinable()) t.join();
    }
    if (writer_.joinable()) writer_.join();
}

void OrderedFramePool::fail(const std::string& reason) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!failed_) error_ = reason;
    failed_ = true;
}

OrderedFramePool::Slot* OrderedFramePool::acquire() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The slot of frame n last held frame n - S; it is free once frame n - S + 1, which reads
    // it as its previous frame, has been written.
    const int bound = static_cast<int>(slots_.size()) - 2;
    changed_.wait(lock, [&] { return failed_ || stopping_ || submitted_ - written_ <= bound; });
    if (failed_ || stopping_) return nullptr;
    Slot& slot = slots_[static_cast<std::size_t>(submitted_) % slots_.size()];
    slot.index = submitted_;
    return &slot;
}

void OrderedFramePool::submit(Slot* slot) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        encodedIndex_[static_cast<std::size_t>(slot - slots_.data())] = -1;
        ++submitted_;
    }
    changed_.notify_all();
}

void OrderedFramePool::work(int worker) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || failed_ || taken_ < submitted_; });
        if (stopping_ || failed_) return;
        const int index = taken_++;
        const std::size_t s = static_cast<std::size_t>(index) % slots_.size();
        Slot& slot = slots_[s];
        const Slot* previous = index > 0 ? &slots_[static_cast<std::size_t>(index - 1) % slots_.size()] : nullptr;
        lock.unlock();
        const std::string error = encode_(worker, slot, previous);
        if (!error.empty()) fail(error);
        lock.lock();
        encodedIndex_[s] = index;
        changed_.notify_all();
    }
}

void OrderedFramePool::writeInOrder() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const auto next = [&] { return static_cast<std::size_t>(written_) % slots_.size(); };
        changed_.wait(lock, [&] { return stopping_ || failed_ || encodedIndex_[next()] == written_; });
        if (stopping_ || failed_) return;
        Slot& slot = slots_[next()];
        lock.unlock();
        const std::string error = write_(slot);
        lock.lock();
        if (!error.empty()) {
            if (!failed_) error_ = error;
            failed_ = true;
            changed_.notify_all();
            return;
        }
        encodedIndex_[next()] = -1;
        ++written_;
        changed_.notify_all();
    }
}

bool OrderedFramePool::finish() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return failed_ || written_ == submitted_; });
    }
    // After a failure the writer or a worker may still be in the middle of a frame.
    stop();
    std::lock_guard<std::mutex> lock(mutex_);
    return !failed_;
}

int OrderedFramePool::framesWritten() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

std::string OrderedFramePool::error() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return error_;
}

}  // namespace mv
