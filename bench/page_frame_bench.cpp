// The browser edition's frame benchmark, the program of build-web/marovelin-bench.html: each
// Demonstration's whole frame (whole_frame.h, the desktop BM_Frame's frames) back to back on a
// 1280 x 800 canvas, each handed to the page's 2D canvas as the program hands its frames over.
// The page's clock is coarsened (100 us without cross-origin isolation), so every figure is the
// mean over many frames: after a warm-up, `repetitions` runs of N frames each, the median of
// their means reported in the page and on the console (for bench/web_bench.mjs). The same frames
// are timed once more with the hand-over left out (the region still taken from the canvas), which
// gives what copying to the 2D canvas costs.
//   marovelin-bench.html#frames=N&demo=NAME   N frames a run (2000), one Demonstration (all nine)
#include <emscripten.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "draw/palette.h"
#include "platform/backend.h"
#include "raster/display.h"
#include "resources/demonstration_catalog.h"
#include "web/page_picture.h"
#include "web/page_wait.h"
#include "web/web_backend.h"
#include "whole_frame.h"

extern "C" int mvWebAddressFragment(char* buffer, int size);

namespace {

using namespace mv;

constexpr int canvasWidth = 1280, canvasHeight = 800;
constexpr int warmUpFrames = 500, repetitions = 5;

// One line of the table in the page and one JSON line on the console.
// clang-format off
EM_JS(void, mvBenchReport, (const char* demo, double meanMicroseconds, double withoutHandOver, int frames), {
    var name = UTF8ToString(demo);
    var out = document.getElementById('bench');
    if (!out) {
        out = document.createElement('pre');
        out.id = 'bench';
        out.style.cssText = 'position:absolute;left:0;top:0;margin:0;padding:0.5em;z-index:9;background:#fff;color:#000';
        out.textContent = 'Demonstration   whole frame, mean (us)   without the hand-over (us)\n';
        document.body.appendChild(out);
    }
    out.textContent += name.padEnd(16) + meanMicroseconds.toFixed(2).padEnd(25) + withoutHandOver.toFixed(2) + '\n';
    var result = {demo: name, frameMicroseconds: meanMicroseconds, withoutHandOverMicroseconds: withoutHandOver, frames: frames};
    (window.mvBenchResults = window.mvBenchResults || {})[name] = result;
    console.log('mv-bench ' + JSON.stringify(result));
});
EM_JS(void, mvBenchDone, (), {
    document.body.dataset.benchDone = '1';
    console.log('mv-bench done');
});
// clang-format on

struct Options {
    int frames = 2000;
    std::string demo;
};

Options readAddress() {
    Options options;
    char fragment[256];
    const int length = mvWebAddressFragment(fragment, sizeof fragment);
    if (length <= 0) return options;
    std::string_view rest(fragment, static_cast<std::size_t>(length));
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('&'), rest.size());
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (field.starts_with("frames=")) {
            int n = 0;
            const auto [at, error] = std::from_chars(field.data() + 7, field.data() + field.size(), n);
            if (error == std::errc() && at == field.data() + field.size() && n > 0)
                options.frames = std::min(n, 1000000);
        } else if (field.starts_with("demo=")) {
            options.demo = std::string(field.substr(5));
        }
    }
    return options;
}

double medianMeanFrame(bench::WholeFrames& frames, raster::Canvas& dc, int count) {
    for (int k = 0; k < warmUpFrames; ++k) frames.next(dc);
    std::vector<double> means;
    for (int r = 0; r < repetitions; ++r) {
        web::yieldToPage();  // lets the page show and the engine finish its optimising compiles
        const double start = emscripten_get_now();
        for (int k = 0; k < count; ++k) frames.next(dc);
        means.push_back((emscripten_get_now() - start) * 1000.0 / count);
    }
    std::sort(means.begin(), means.end());
    return means[repetitions / 2];
}

// The frames are handed over as the program hands them (without its wait for the next refresh),
// or their region is only taken from the canvas.
class HandOver final : public raster::FramePresenter {
public:
    void present(raster::Canvas& dc) override { web::showPicture(dc); }
};
class DropRegion final : public raster::FramePresenter {
public:
    void present(raster::Canvas& dc) override { (void)dc.takeDirtyRegion(); }
};

}  // namespace

int main() {
    const Options options = readAddress();
    // The page's backend with the benchmark's own presenter, one record for each.
    static HandOver handOver;
    static DropRegion dropRegion;
    static platform::Backend handingOver = web::webBackend(), droppingRegion = web::webBackend();
    handingOver.presenter = &handOver;
    droppingRegion.presenter = &dropRegion;
    web::installWebBackend();
    static raster::Canvas canvas(canvasWidth, canvasHeight, 1.0, raster::pagePixels);
    raster::setMainWindowCanvas(&canvas);
    draw::createPalette();
    for (const auto& info : resources::demonstrationCatalog) {
        if (!options.demo.empty() && options.demo != info.renderName) continue;
        double mean[2];
        for (int handing = 1; handing >= 0; --handing) {
            platform::installBackend(handing ? &handingOver : &droppingRegion);
            const auto frames = bench::startWholeFrames(info.renderName, canvas);
            if (!frames) break;
            mean[handing] = medianMeanFrame(*frames, canvas, options.frames);
        }
        web::showPicture(canvas);
        mvBenchReport(info.renderName, mean[1], mean[0], options.frames);
    }
    mvBenchDone();
    return 0;
}
