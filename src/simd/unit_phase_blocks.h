// Internal to the unit phases: angles in vectors of a given width, the last short vector padded
// with zeros. Each instruction set's kernel is its own source file, built for that set, because
// the vector library declares a width only where the compiler targets it.
#pragma once

namespace mv::simd::unit_phase_blocks {

template <int width, typename Block>
inline void inBlocks(const float* angle, float* cosine, float* sine, int count, Block block) {
    int k = 0;
    for (; k + width <= count; k += width) block(angle + k, cosine + k, sine + k);
    if (k == count) return;
    float a[width] = {}, c[width], s[width];
    for (int m = 0; k + m < count; ++m) a[m] = angle[k + m];
    block(a, c, s);
    for (int m = 0; k + m < count; ++m) {
        cosine[k + m] = c[m];
        sine[k + m] = s[m];
    }
}

void unitPhasesAvx2(const float* angle, float* cosine, float* sine, int count);
void unitPhasesAvx512(const float* angle, float* cosine, float* sine, int count);

}  // namespace mv::simd::unit_phase_blocks
