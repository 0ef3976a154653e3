// After every canvas call that reaches the toolkit's painter (the desktop's text renderer), the
// upper halves of the vector registers are back in their initial state, so that the SSE code
// that follows pays no penalty; the calls that only touch our own pixels never dirty them.
// Read from the processor's own bookkeeping: XGETBV with ECX = 1 gives the state components in
// use; bit 2 is the upper halves of ymm0-15, bit 6 the upper halves of zmm0-15.
#include <gtest/gtest.h>

#include <cpuid.h>

#include <functional>

#include "raster/canvas.h"
#include "raster/vector_upper_state.h"

namespace mv {
namespace {

constexpr unsigned long long upperHalves = 1ull << 2 | 1ull << 6;

bool canReadStateInUse() {
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX)) return false;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
    return (a & (1u << 2)) != 0;  // XGETBV with ECX = 1
}

unsigned long long stateInUse() {
    unsigned lo, hi;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return static_cast<unsigned long long>(hi) << 32 | lo;
}

// What the painter does on an AVX build: an instruction that sets a whole ymm register.
// (Built without AVX, so that the compiler adds no vzeroupper of its own.)
__attribute__((noinline)) void dirtyUpperHalves() { asm volatile("vcmpps $15, %%ymm15, %%ymm15, %%ymm15" ::: "xmm15"); }

struct Drawing {
    raster::Font font = raster::createFont("Times New Roman", 16, false);
    raster::Pen thin = raster::createPen(1, platform::rgb(255, 0, 0));
    raster::Pen wide = raster::createPen(3, platform::rgb(0, 255, 0));
    raster::Brush brush = raster::createBrush(platform::rgb(0, 0, 255));
    ~Drawing() {
        raster::deleteFont(font);
        raster::deletePen(thin);
        raster::deletePen(wide);
        raster::deleteBrush(brush);
    }
};

TEST(VectorUpperState, TheCanvasLeavesItCleanAfterEveryCall) {
    if (!canReadStateInUse()) GTEST_SKIP() << "the processor does not report the state in use";
    Drawing d;
    const platform::Point line[] = {{10, 10}, {150, 90}, {190, 20}};
    struct Case {
        const char* name;
        bool reachesPainter;
        std::function<void(raster::Canvas&)> call;
    } cases[] = {
        {"fillRect", false,
         [&](raster::Canvas& c) {
             c.fillRect(platform::Rect{5, 5, 120, 60}, d.brush);
         }},
        {"frameRect", false,
         [&](raster::Canvas& c) {
             c.frameRect(platform::Rect{5, 5, 120, 60}, d.brush);
         }},
        {"opaque textOut", true,
         [&](raster::Canvas& c) {
             c.setBackgroundMode(raster::BackgroundMode::opaque);
             c.textOut(20, 20, "t = 123 fs", 10);
         }},
        {"transparent textOut", true,
         [&](raster::Canvas& c) {
             c.setBackgroundMode(raster::BackgroundMode::transparent);
             c.textOut(20, 40, "E = 4.5 eV", 10);
         }},
        {"textExtent", true, [&](raster::Canvas& c) { (void)c.textExtent("0.0001", 6); }},
        {"selectFont", true, [&](raster::Canvas& c) { c.selectFont(d.font); }},
        {"wide polyline", false,
         [&](raster::Canvas& c) {
             c.selectPen(d.wide);
             c.polyline(line, 3);
         }},
        {"thin polyline", false,
         [&](raster::Canvas& c) {
             c.selectPen(d.thin);
             c.polyline(line, 3);
         }},
        {"resize", true, [&](raster::Canvas& c) { c.resize(220, 130); }},
        {"pixel", false, [&](raster::Canvas& c) { (void)c.pixel(15, 15); }},
    };
    for (const double ratio : {1.0, 2.0}) {
        raster::Canvas canvas(200, 120, ratio);
        canvas.selectFont(d.font);
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.name << " at ratio " << ratio);
            dirtyUpperHalves();
            ASSERT_NE(stateInUse() & upperHalves, 0u) << "the reading does not see the registers in use";
            if (!k.reachesPainter) raster::clearUpperVectorState();
            k.call(canvas);
            EXPECT_EQ(stateInUse() & upperHalves, 0u);
        }
    }
}

}  // namespace
}  // namespace mv
