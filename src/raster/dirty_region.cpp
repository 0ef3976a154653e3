#include "raster/dirty_region.h"

#include <algorithm>
#include <limits>

namespace mv::raster {

namespace {

bool isEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
long long areaOf(const Rect& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); }
Rect unite(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}
bool contains(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

void DirtyRegion::add(const Rect& r) {
    if (isEmpty(r)) return;
    // What joining r to each rectangle would add to it. Nothing added means r lies inside it
    // already (a rectangle here is never empty); the least added is the least waste, as the
    // waste is that growth less r's own area. Every stroke of a frame comes here, some 540 in a
    // five-wave frame, so the areas are kept rather than multiplied out again.
    const long long own = areaOf(r);
    int best = 0;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (int k = 0; k < count_; ++k) {
        const long long growth = areaOf(unite(rects_[k], r)) - areas_[k];
        if (growth == 0) return;
        best = growth < bestGrowth ? k : best;
        bestGrowth = growth < bestGrowth ? growth : bestGrowth;
    }
    // r joins the rectangle whose box with it covers the fewest pixels neither covered, if that
    // waste is at most four times r's own area, or if the list is full; else it is kept apart. A
    // curve drawn segment by segment thus grows a few bands along itself, where one box around
    // everything would take in the empty space between the curves too. (Four: of the factors
    // tried, the one that left the least to present over all nine Demonstrations.)
    if (count_ < capacity && (count_ == 0 || bestGrowth - own > 4 * own)) {
        rects_[count_] = r;
        areas_[count_++] = own;
        return;
    }
    rects_[best] = unite(rects_[best], r);
    areas_[best] = areaOf(rects_[best]);
}

void DirtyRegion::add(const DirtyRegion& other) {
    for (const Rect& r : other) add(r);
}

Rect DirtyRegion::bounds() const {
    if (count_ == 0) return Rect{0, 0, 0, 0};
    Rect box = rects_[0];
    for (int k = 1; k < count_; ++k) box = unite(box, rects_[k]);
    return box;
}

long long DirtyRegion::area() const {
    // The union's area over the grid of all edges (at most 16 x 16 cells).
    int xs[2 * capacity], ys[2 * capacity];
    for (int k = 0, j = 0; k < count_; ++k, j += 2) {
        xs[j] = rects_[k].left;
        xs[j + 1] = rects_[k].right;
        ys[j] = rects_[k].top;
        ys[j + 1] = rects_[k].bottom;
    }
    const int n = 2 * count_;
    std::sort(xs, xs + n);
    std::sort(ys, ys + n);
    long long sum = 0;
    for (int a = 0; a + 1 < n; ++a) {
        for (int b = 0; b + 1 < n; ++b) {
            const Rect cell{xs[a], ys[b], xs[a + 1], ys[b + 1]};
            if (isEmpty(cell)) continue;
            for (const Rect& r : *this) {
                if (contains(r, cell)) {
                    sum += areaOf(cell);
                    break;
                }
            }
        }
    }
    return sum;
}

}  // namespace mv::raster
