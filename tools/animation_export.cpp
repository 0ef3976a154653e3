/*
 * Writes the frames of a running Demonstration to a GIF, to numbered PNG files or to both. begin()
 * opens the outputs and builds a frame pool, onFrame() copies each chosen frame into a pool slot,
 * the pool's workers encode the slots, and its writing thread stores the results in order.
 * finish() waits for the pool, then commits the outputs or discards them. onFrame() and finish()
 * use the pool unchecked, so begin() must have succeeded first. The free functions check the PNG
 * pattern, build names from it and recognise names it could have made.
 */
#include "animation_export.h"

#include <algorithm>
#include <cstdio>

#include "app/strict_number.h"

namespace mv {

// The pattern later serves as an snprintf format with one int argument, so any conversion other
// than a plain %d, or a second one, must be refused here.
bool isValidFramePattern(const std::string& pattern) {
    int conversions = 0;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] != '%') continue;
        // "%%" prints a percent sign and takes no argument, so both characters are skipped and not
        // counted.
        if (k + 1 < pattern.size() && pattern[k + 1] == '%') {
            ++k;
            continue;
        }
        std::size_t j = k + 1;
        if (j < pattern.size() && pattern[j] == '0') ++j;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') ++j;
        // j - k counts the characters from '%' up to the 'd', which limits the width to three
        // digits: %012d gives 4 and passes, %0123d gives 5 and fails.
        if (j >= pattern.size() || pattern[j] != 'd' || j - k > 4) return false;
        ++conversions;
        k = j;
    }
    return conversions == 1;
}

// Measures the name with a first snprintf and writes it with a second. A width is only a minimum:
// with out-%05d.png, 7 gives out-00007.png and 123456 gives out-123456.png.
std::string frameFileName(const std::string& pattern, int index) {
    // The pattern has been checked to hold exactly one integer conversion.
    const int length = std::snprintf(nullptr, 0, pattern.c_str(), index);
    if (length < 0) return {};
    // One character more than the name, for the terminating null that snprintf writes; the resize
    // below cuts it off again.
    std::string name(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(name.data(), name.size(), pattern.c_str(), index);
    name.resize(static_cast<std::size_t>(length));
    return name;
}

// Returns an empty string for a usable pattern, otherwise the message for the user.
std::string checkFramePattern(const std::string& pattern) {
    if (!isValidFramePattern(pattern)) {
        return "--png-pattern needs exactly one %d conversion (for example out-%05d.png), got '" + pattern + "'";
    }
    std::size_t conversion = 0;
    // Needs no bounds check, because a valid pattern holds one conversion and never ends in a lone
    // '%'. In "a%%b%d.png" the index goes 0, 1, 3, 4 and stops at the conversion.
    while (pattern[conversion] != '%' || pattern[conversion + 1] == '%')
        conversion += pattern[conversion] == '%' ? 2 : 1;
    const auto slash = pattern.rfind('/');
    if (slash != std::string::npos && conversion < slash) {
        return "--png-pattern's %d must be in the file's name, not in a folder's, got '" + pattern + "'";
    }
    return {};
}

// Tells whether the pattern makes this name for some index from 0 to last. The pattern must
// already be valid.
bool isFrameName(const std::string& namePattern, const std::string& name, int last) {
    // The literal text on either side of the conversion ("%%" stands for '%').
    std::string before, after;
    bool seen = false;
    for (std::size_t k = 0; k < namePattern.size(); ++k) {
        char c = namePattern[k];
        if (c == '%' && k + 1 < namePattern.size() && namePattern[k + 1] == '%') {
            ++k;
        } else if (c == '%') {
            while (k < namePattern.size() && namePattern[k] != 'd') ++k;
            seen = true;
            continue;
        }
        (seen ? after : before) += c;
    }
    // The length test comes first: it demands at least one character between the literal parts and
    // keeps the subtraction in the last comparison from wrapping.
    if (name.size() <= before.size() + after.size() || name.compare(0, before.size(), before) != 0 ||
        name.compare(name.size() - after.size(), after.size(), after) != 0) {
        return false;
    }
    const std::string middle = name.substr(before.size(), name.size() - before.size() - after.size());
    // A width without the 0 flag pads with spaces, which must go before the number is read.
    const std::size_t digits = middle.find_first_not_of(' ');
    if (digits == std::string::npos) return false;
    long long index = 0;
    if (!app::readWholeNumber(middle.substr(digits), 0, last, &index).empty()) return false;
    // Rebuilding the name settles the padding: for f%3d.png, "f 12.png" comes back unchanged,
    // while "f12.png" also reads as 12 but rebuilds as "f 12.png" and is refused.
    return frameFileName(namePattern, static_cast<int>(index)) == name;
}

bool AnimationExport::begin(int width, int height) {
    width_ = width;
    height_ = height;
    // A target the caller has already resolved is kept as it is.
    if (!gifPath.empty() && gifTarget.given.empty()) {
        const std::string refusal = resolveOutput(gifPath, &gifTarget);
        if (!refusal.empty()) {
            error = refusal;
            return false;
        }
    }
    if (!pngPattern.empty() && !sequence_.open(pngPattern)) {
        error = sequence_.error();
        return false;
    }
    if (!gifPath.empty()) {
        std::vector<std::uint8_t> header;
        std::string reason;
        if (!encodeGifHeader(width, height, header, reason)) {
            error = "cannot write '" + gifPath + "': " + reason;
            return false;
        }
        if (!gif_.open(gifTarget) || !gif_.write(header.data(), header.size())) {
            error = gif_.error();
            gif_.discard();
            sequence_.discard();
            return false;
        }
    }
    // One encoder for each worker, so that no two threads share one; at least one even when jobs
    // is 0 or less.
    gifEncoders_.resize(static_cast<std::size_t>(std::max(1, jobs)));
    pngEncoders_.resize(gifEncoders_.size());
    // The cast comes first so that the whole product is computed in size_t and not in int.
    const std::size_t frameBytes = static_cast<std::size_t>(width) * height * sizeof(std::uint32_t);
    // Both callbacks hold this object's address, so it must not move or be destroyed while the
    // pool is working.
    pool_ = std::make_unique<OrderedFramePool>(
        jobs, frameBytes,
        [this](int worker, OrderedFramePool::Slot& slot, const OrderedFramePool::Slot* previous) {
            return encode(worker, slot, previous);
        },
        [this](OrderedFramePool::Slot& slot) { return write(slot); });
    return true;
}

// Runs on a worker thread and touches only that worker's encoders and the slot's buffers:
// encoded[0] takes the GIF data, encoded[1] the PNG. An empty result means success.
std::string AnimationExport::encode(int worker, OrderedFramePool::Slot& slot, const OrderedFramePool::Slot* previous) {
    if (!gifPath.empty()) {
        // Each GIF frame after the first stores only what changed since the frame before.
        const std::uint32_t* before = previous ? previous->pixels.data() : nullptr;
        std::string reason;
        if (!gifEncoders_[static_cast<std::size_t>(worker)].encode(slot.pixels.data(), before, width_, height_,
                                                                   delayCentiseconds, slot.encoded[0], reason)) {
            return "cannot write '" + gifPath + "': " + reason;
        }
    }
    std::string reason;
    if (!pngPattern.empty() && !pngEncoders_[static_cast<std::size_t>(worker)].encode(
                                   slot.pixels.data(), width_, height_, slot.encoded[1], reason)) {
        return "cannot write '" + frameFileName(pngPattern, slot.index) + "': " + reason;
    }
    return {};
}

// On the pool's writing thread, frame after frame in order.
std::string AnimationExport::write(OrderedFramePool::Slot& slot) {
    // Order matters here, since a GIF frame holds only the changes from the one before it.
    if (!gifPath.empty() && !gif_.write(slot.encoded[0].data(), slot.encoded[0].size())) return gif_.error();
    if (!pngPattern.empty() && !sequence_.writeFrame(slot.index, slot.encoded[1].data(), slot.encoded[1].size())) {
        return sequence_.error();
    }
    return {};
}

void AnimationExport::onFrame(int frame, raster::Canvas& canvas, run::DialogModel& panel, void* context) {
    auto& self = *static_cast<AnimationExport*>(context);
    // With every = 3 the frames 0, 3 and 6 are kept; every must not be 0. After a failure the
    // remaining frames are ignored.
    if (self.failed_ || frame % self.every != 0) return;
    OrderedFramePool::Slot* slot = self.pool_->acquire();
    // No slot means the export cannot go on: the posted OK asks the panel to stop the run, and
    // finish() fetches the reason from the pool.
    if (!slot) {
        self.failed_ = true;
        panel.post(platform::commandMessage(platform::commandOk));
        return;
    }
    int width = 0, height = 0;
    canvas.copyPixels(slot->pixels, &width, &height);
    // The copy must be complete by now, because the workers read the slot's pixels once it is
    // submitted.
    self.pool_->submit(slot);
}

bool AnimationExport::finish() {
    // Must come before the trailer, so that every frame's data is already in the GIF. The count
    // and the error are then read before the reset destroys the pool.
    const bool written = pool_->finish();
    exported = pool_->framesWritten();
    if (!written) error = pool_->error();
    pool_.reset();
    if (!written) {
        gif_.discard();
        sequence_.discard();
        return false;
    }
    // The trailer ends the GIF and is written once, after the last frame; the commit is tried only
    // if that write succeeds.
    if (!gifPath.empty() && (!gif_.write(&gifTrailer, 1) || !gif_.commit())) {
        error = gif_.error();
        gif_.discard();
        sequence_.discard();
        return false;
    }
    if (!pngPattern.empty() && !sequence_.commit(exported)) {
        error = sequence_.error();
        return false;
    }
    return true;
}

}  // namespace mv
