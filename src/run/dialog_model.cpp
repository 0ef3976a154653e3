/*
 * One mutex guards the texts, bars, command counts, message queue and end state, and each method
 * takes it only for its own access, so other threads can read while the dialog runs. The procedure
 * is called without the lock because it changes the state through the same locking setters. Posted
 * messages wait in the queue until runMessages passes them to send, and endDialog breaks that
 * loop.
 */
#include "run/dialog_model.h"

#include <algorithm>

namespace mv::run {

void DialogModel::setItemText(int id, const char* text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The map keeps its own copy of the characters; text must not be null.
    texts_[id] = text;
}

void DialogModel::setScrollRange(int id, int minimum, int maximum, bool) {
    std::lock_guard<std::mutex> lock(mutex_);
    Bar& bar = bars_[id];
    bar.minimum = minimum;
    bar.maximum = maximum;
    // A position of 80 becomes 50 when the range shrinks to 0..50. std::clamp requires that
    // minimum not exceed maximum.
    bar.position = std::clamp(bar.position, minimum, maximum);
}

void DialogModel::setScrollPos(int id, int position, bool) {
    std::lock_guard<std::mutex> lock(mutex_);
    // An id not seen before gets a bar of 0..100 here, so position 150 is stored as 100; a larger
    // range has to be set first.
    Bar& bar = bars_[id];
    bar.position = std::clamp(position, bar.minimum, bar.maximum);
}

int DialogModel::scrollPos(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = bars_.find(id);
    return it == bars_.end() ? 0 : it->second.position;
}

void DialogModel::endDialog(int result) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set together with result_ under one lock, so a runMessages that sees the end returns the
        // matching result.
        ended_ = true;
        result_ = result;
    }
    posted_.notify_all();
}

bool DialogModel::send(const platform::DialogMessage& message) {
    if (message.kind == platform::MessageKind::command) {
        // The lock covers the count alone: mutex_ is not recursive, and holding it during the
        // procedure would deadlock at its first call to a setter or scrollPos.
        std::lock_guard<std::mutex> lock(mutex_);
        ++commands_[message.command];
    }
    return procedure_(*this, message);
}

int DialogModel::commandsDelivered(std::uint32_t command) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = commands_.find(command);
    return it == commands_.end() ? 0 : it->second;
}

bool DialogModel::scroll(int id, bool vertical, int code, int position) {
    return send(platform::scrollMessage(vertical ? platform::MessageKind::vScroll : platform::MessageKind::hScroll, id,
                                        code, position));
}

void DialogModel::post(const platform::DialogMessage& message) {
    // Notified under the lock: a message that ends the dialog may let its owner destroy it as
    // soon as the lock is free, while the poster would still be notifying.
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(message);
    posted_.notify_all();
}

int DialogModel::runMessages() {
    for (;;) {
        platform::DialogMessage message;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            posted_.wait(lock, [this] { return ended_ || !queue_.empty(); });
            // The end is tested before the queue, so messages still queued when the dialog ends
            // are not delivered.
            if (ended_) return result_;
            message = queue_.front();
            queue_.pop_front();
        }
        send(message);
    }
}

bool DialogModel::ended() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_;
}

int DialogModel::result() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return result_;
}

std::string DialogModel::text(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
}

int DialogModel::rangeMin(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = bars_.find(id);
    return it == bars_.end() ? 0 : it->second.minimum;
}

int DialogModel::rangeMax(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = bars_.find(id);
    return it == bars_.end() ? 0 : it->second.maximum;
}

bool DialogModel::hasText(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A text set to "" counts as set, which text() cannot tell from one never set.
    return texts_.count(id) != 0;
}

}  // namespace mv::run
