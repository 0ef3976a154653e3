#include "animation_export.h"

#include <cstdio>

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

bool AnimationExport::begin(const Canvas& canvas) {
    if (gifPath.empty()) return true;
    int width = 0, height = 0;
    canvas.copyPixels(pixels_, &width, &height);
    if (!gif_.open(gifPath, width, height, delayCentiseconds)) {
        error = gif_.error();
        return false;
    }
    return true;
}

void AnimationExport::onFrame(int frame, Canvas& canvas, RecordingDialog&, void* context) {
    auto& self = *static_cast<AnimationExport*>(context);
    if (self.failed_ || frame % self.every != 0) return;
    if (!self.gifPath.empty()) {
        int width = 0, height = 0;
        canvas.copyPixels(self.pixels_, &width, &height);
        if (!self.gif_.addFrame(self.pixels_.data())) {
            self.failed_ = true;
            self.error = self.gif_.error();
            return;
        }
    }
    if (!self.pngPattern.empty()) {
        char name[4096];
        // The pattern has been checked to hold exactly one integer conversion.
        std::snprintf(name, sizeof name, self.pngPattern.c_str(), self.exported);
        if (!canvas.savePng(name)) {
            self.failed_ = true;
            self.error = std::string("cannot write '") + name + "'";
            return;
        }
    }
    ++self.exported;
}

bool AnimationExport::finish() {
    if (failed_) return false;
    if (!gifPath.empty() && !gif_.close()) {
        error = gif_.error();
        return false;
    }
    return true;
}

}  // namespace mv
