// The part of the picture a frame drew, as a short list of rectangles rather than one box around
// everything: a bound-state frame redraws two curves far apart and a time label, and their
// common box is several times what they cover. At most eight rectangles, which may overlap.
#pragma once
#include "raster/geometry.h"

namespace mv::raster {

class DirtyRegion {
public:
    static constexpr int capacity = 8;

    void add(const Rect& r);
    void add(const DirtyRegion& other);
    void clear() { count_ = 0; }

    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    const Rect& operator[](int k) const { return rects_[k]; }
    const Rect* begin() const { return rects_; }
    const Rect* end() const { return rects_ + count_; }
    // The box around all of them (empty rect when nothing was drawn).
    Rect bounds() const;
    // Pixels covered (each once).
    long long area() const;

private:
    Rect rects_[capacity];
    long long areas_[capacity];  // each rectangle's
    int count_ = 0;
};

}  // namespace mv::raster
