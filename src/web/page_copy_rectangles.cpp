/*
 * Greedily merges a frame's rectangles: each round tries every pair and joins the one that saves
 * most by pageCopyCost's estimate.
 */
#include "web/page_copy_rectangles.h"

#include <algorithm>

namespace mv::web {

using platform::Rect;

namespace {

Rect unite(const Rect& a, const Rect& b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

}  // namespace

long long pageCopyCost(const Rect& r) {
    return 1500 + static_cast<long long>(r.bottom - r.top) * (50 + r.right - r.left);
}

int joinForPageCopy(Rect* rects, int count) {
    for (;;) {
        int bestA = -1, bestB = -1;
        long long bestSaving = 0;
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b) {
                // Two rectangles 10 wide and 100 tall, side by side, cost 7500 each and their
                // common box 8500, so joining them saves 6500.
                const long long saving =
                    pageCopyCost(rects[a]) + pageCopyCost(rects[b]) - pageCopyCost(unite(rects[a], rects[b]));
                if (saving > bestSaving) {
                    bestSaving = saving;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        if (bestA < 0) return count;
        rects[bestA] = unite(rects[bestA], rects[bestB]);
        // bestB is above bestA, so filling its slot with the last rectangle leaves the union
        // intact.
        rects[bestB] = rects[--count];
    }
}

}  // namespace mv::web
