#include "animation_export.h"

#include <cstdio>

#include "platform/png_encoding.h"

namespace mv {

bool isValidFramePattern(const std::string& pattern) {
    int conversions = 0;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (pattern[k] != '%') continue;
        if (k + 1 < pattern.size() && pattern[k + 1] == '%') {
            ++k;
            continue;
        }
        std::size_t j = k + 1;
        if (j < pattern.size() && pattern[j] == '0') ++j;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') ++j;
        if (j >= pattern.size() || pattern[j] != 'd' || j - k > 4) return false;
        ++conversions;
        k = j;
    }
    return conversions == 1;
}

std::string frameFileName(const std::string& pattern, int index) {
    // The pattern has been checked to hold exactly one integer conversion.
    const int length = std::snprintf(nullptr, 0, pattern.c_str(), index);
    if (length < 0) return {};
    std::string name(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(name.data(), name.size(), pattern.c_str(), index);
    name.resize(static_cast<std::size_t>(length));
    return name;
}

bool AnimationExport::begin(int width, int height) {
    width_ = width;
    height_ = height;
    if (gifPath.empty()) return true;
    std::vector<std::uint8_t> header;
    std::string reason;
    if (!encodeGifHeader(width, height, header, reason)) {
        error = "cannot write '" + gifPath + "': " + reason;
        return false;
    }
    if (!gif_.open(gifPath) || !gif_.write(header.data(), header.size())) {
        error = gif_.error();
        gif_.discard();
        return false;
    }
    return true;
}

bool AnimationExport::exportFrame(Canvas& canvas) {
    int width = 0, height = 0;
    canvas.copyPixels(pixels_, &width, &height);
    if (!gifPath.empty()) {
        std::string reason;
        if (!gifEncoder_.encode(pixels_.data(), nullptr, width, height, delayCentiseconds, bytes_, reason)) {
            error = "cannot write '" + gifPath + "': " + reason;
            return false;
        }
        if (!gif_.write(bytes_.data(), bytes_.size())) {
            error = gif_.error();
            return false;
        }
    }
    if (!pngPattern.empty()) {
        const std::string name = frameFileName(pngPattern, exported);
        if (!encodePng(pixels_.data(), width, height, bytes_)) {
            error = "cannot write '" + name + "': the picture could not be encoded";
            return false;
        }
        OutputFile png;
        if (!png.open(name) || !png.write(bytes_.data(), bytes_.size()) || !png.commit()) {
            error = png.error();
            return false;
        }
    }
    ++exported;
    return true;
}

void AnimationExport::onFrame(int frame, Canvas& canvas, RecordingDialog& panel, void* context) {
    auto& self = *static_cast<AnimationExport*>(context);
    if (self.failed_ || frame % self.every != 0) return;
    if (!self.exportFrame(canvas)) {
        self.failed_ = true;
        panel.post(commandMessage(commandOk));
    }
}

bool AnimationExport::finish() {
    if (failed_) {
        gif_.discard();
        return false;
    }
    if (!gifPath.empty() && (!gif_.write(&gifTrailer, 1) || !gif_.commit())) {
        error = gif_.error();
        gif_.discard();
        return false;
    }
    return true;
}

}  // namespace mv
