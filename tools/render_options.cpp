#include "render_options.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mv {

namespace {

bool parsePositive(const std::string& text, int* value, long maximum = 100000000) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 1 || v > maximum) return false;
    *value = static_cast<int>(v);
    return true;
}

struct Option {
    const char* name;
    // Reads the option's value; an empty string or the reason for refusing it.
    std::string (*read)(const std::string& value, RenderOptions& options);
    bool takesValue = true;
};

const Option options[] = {
    {"--frames",
     [](const std::string& v, RenderOptions& o) -> std::string {
         return parsePositive(v, &o.frames) ? "" : "--frames takes a whole number of at least 1";
     }},
    {"--out",
     [](const std::string& v, RenderOptions& o) -> std::string {
         o.out = v;
         return v.empty() ? "--out takes a file name" : "";
     }},
    {"--every",
     [](const std::string& v, RenderOptions& o) -> std::string {
         return parsePositive(v, &o.every) ? "" : "--every takes a whole number of at least 1";
     }},
    {"--gif",
     [](const std::string& v, RenderOptions& o) -> std::string {
         o.gifPath = v;
         return v.empty() ? "--gif takes a file name" : "";
     }},
    {"--png-pattern",
     [](const std::string& v, RenderOptions& o) -> std::string {
         o.pngPattern = v;
         return "";
     }},
    {"--size",
     [](const std::string& v, RenderOptions& o) -> std::string {
         const auto x = v.find('x');
         if (x == std::string::npos || !parsePositive(v.substr(0, x), &o.width, 8192) ||
             !parsePositive(v.substr(x + 1), &o.height, 8192)) {
             return "--size takes WxH, for example 1280x800 (at most 8192 each)";
         }
         return "";
     }},
    {"--set",
     [](const std::string& v, RenderOptions& o) -> std::string {
         const auto eq = v.find('=');
         if (eq == std::string::npos || eq == 0) return "--set takes FIELD=VALUE, got '" + v + "'";
         o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
         return "";
     }},
    {"--jobs",
     [](const std::string& v, RenderOptions& o) -> std::string {
         return parsePositive(v, &o.jobs, 256) ? "" : "--jobs takes a whole number from 1 to 256";
     }},
    {"--numbers",
     [](const std::string&, RenderOptions& o) -> std::string {
         o.numbers = true;
         return "";
     },
     false},
    {"--show",
     [](const std::string& v, RenderOptions& o) -> std::string {
         // A comma-separated list of the views a panel's keys add.
         std::size_t start = 0;
         for (;;) {
             const std::size_t comma = v.find(',', start);
             const std::string view = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
             if (view == "x") {
                 o.expectations = true;
             } else if (view == "imag") {
                 o.imaginary = true;
             } else {
                 return "--show takes a comma-separated list of views: x (expectation values), imag (imaginary part), got '" + v + "'";
             }
             if (comma == std::string::npos) return "";
             start = comma + 1;
         }
     }},
    {"--scale",
     [](const std::string& v, RenderOptions& o) -> std::string {
         const char* refusal = "--scale takes 0.25 to 4 in steps of 0.25, for example 2.5";
         char* end = nullptr;
         const double s = std::strtod(v.c_str(), &end);
         if (v.empty() || *end != '\0' || !(s >= 0.25 && s <= 4.0) || s * 4 != std::floor(s * 4)) return refusal;
         o.scaleQuarters = static_cast<int>(s * 4);
         return "";
     }},
    {"--crop",
     [](const std::string&, RenderOptions& o) -> std::string {
         o.crop = true;
         return "";
     },
     false},
};

}  // namespace

const char* renderOptionSummary() {
    return "usage: marovelin-render DEMO --frames N [--out FILE.png] [--every K] [--gif FILE.gif]\n"
           "                        [--png-pattern out-%05d.png] [--size WxH] [--set FIELD=VALUE ...]\n"
           "                        [--jobs N] [--numbers] [--show x,imag] [--scale S] [--crop]\n"
           "       marovelin-render --list\n"
           "Frames 0 to N-1 are drawn; --out writes the last picture, --gif and --png-pattern every K-th frame,\n"
           "compressed on N threads (--jobs, one per core by default). --numbers shows the energies and\n"
           "the sum of the squared amplitudes, as the key E does in a panel; --show x the expectation values\n"
           "and uncertainties, as the key X does, --show imag the imaginary part, as the key I does.\n"
           "--size is the layout's size in its own pixels; --scale S (0.25 to 4 in steps of 0.25) draws it S times\n"
           "as large (below 1, smaller, as on a small screen); --crop writes only the picture (frame, axis,\n"
           "captions, time readout), for slides.\n";
}

std::string parseRenderOptions(int argc, char** argv, RenderOptions& o) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        o.help = true;
        return "";
    }
    if (argc < 2) return "no Demonstration given";
    o.demonstration = argv[1];
    for (int k = 2; k < argc; ++k) {
        const Option* found = nullptr;
        for (const Option& option : options) {
            if (std::strcmp(argv[k], option.name) == 0) found = &option;
        }
        if (!found || (found->takesValue && k + 1 >= argc)) {
            return std::string("unknown or incomplete option '") + argv[k] + "'";
        }
        std::string refusal = found->read(found->takesValue ? argv[++k] : "", o);
        if (!refusal.empty()) return refusal;
    }
    return "";
}

}  // namespace mv
