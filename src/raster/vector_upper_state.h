// The toolkit's painter runs code built for AVX and returns with the upper halves of the vector
// registers still in use. Our own code is built for plain x86-64 (SSE); on many processors an
// SSE instruction that meets dirty upper halves either waits for them to be saved or takes a
// false dependency on them, which made the frame computation after a painter call two to three
// times slower. Every canvas call that reaches the painter clears them before it returns.
#pragma once

namespace mv::raster {

// vzeroupper where the processor has AVX, nothing otherwise.
void clearUpperVectorState();

// Clears on leaving the scope: the first object of a function that calls the painter.
struct PainterCallScope {
    PainterCallScope() = default;
    PainterCallScope(const PainterCallScope&) = delete;
    PainterCallScope& operator=(const PainterCallScope&) = delete;
    ~PainterCallScope() { clearUpperVectorState(); }
};

}  // namespace mv::raster
