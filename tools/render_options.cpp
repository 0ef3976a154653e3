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
    return "Usage: marovelin-render DEMO --frames N --out FILE.png [OPTION]...\n"
           "  or:  marovelin-render DEMO --frames N --gif FILE.gif [--every K] [OPTION]...\n"
           "  or:  marovelin-render DEMO --frames N --png-pattern out-%05d.png [--every K] [OPTION]...\n"
           "  or:  marovelin-render --list\n"
           "Draws frames of a Marovelin Demonstration without a window and writes the picture.\n"
           "\n"
           "Frames 0 to N-1 of the Demonstration DEMO are drawn as the program marovelin(1) draws them\n"
           "in its window; --out writes the last picture as a PNG image, --gif and --png-pattern every\n"
           "K-th frame as an animated GIF (25 frames a second) or as numbered PNG images. Everything is\n"
           "checked before any file is opened, and a file appears under its name only when it is\n"
           "complete: an export that fails or is interrupted (Ctrl+C) leaves no partial file. Ctrl+C in a\n"
           "running panel of marovelin(1) copies its scene as the command that draws it.\n"
           "\n"
           "Exit status:\n"
           "  0  the pictures are written\n"
           "  1  a file could not be written\n"
           "  2  the command was refused, with the reason on standard error\n"
           "\n"
           "Options:\n"
           "  --frames N               draw frames 0 to N-1 (required)\n"
           "  --out FILE.png           write the last picture as a PNG image\n"
           "  --gif FILE.gif           write every K-th frame as an animated GIF\n"
           "  --png-pattern PATTERN    write every K-th frame as a PNG image named by PATTERN, which\n"
           "                           holds exactly one %d conversion (for example out-%05d.png)\n"
           "  --every K                the GIF and the PNG images take every K-th frame (1 by default)\n"
           "  --size WxH               the layout's size in its own pixels (1280x800 by default, at\n"
           "                           most 8192 each)\n"
           "  --scale S                draw the layout S times as large, 0.25 to 4 in steps of 0.25\n"
           "                           (below 1 smaller, as on a small screen)\n"
           "  --crop                   write only the picture (frame, axis, captions and time\n"
           "                           readout), for slides\n"
           "  --set FIELD=VALUE        set a field of the Demonstration's parameters as its scroll bar\n"
           "                           would (kineticEnergy1, amplitude[3], timeStep, alpha,\n"
           "                           horizontalScale, ...); may be given many times\n"
           "  --numbers                show the level energies and the sum of the squared amplitudes,\n"
           "                           as the key E does in a panel\n"
           "  --jobs N                 compress the frames on N threads (one per core by default)\n"
           "  --list                   print each Demonstration's menu command and name, in menu order\n"
           "  -h, --help               print this text and exit\n"
           "  --version                print the version and exit\n";
}

const char* renderHelpExamples() {
    return "Examples:\n"
           "  $ marovelin-render box --frames 500 --crop --scale 2 --out box.png\n"
           "  $ marovelin-render morse --frames 600 --every 4 --gif morse.gif\n"
           "  $ marovelin-render box --frames 60 --png-pattern box-%03d.png\n"
           "  $ marovelin-render double-box --frames 1 --set 'amplitude[1]=1' --out b.png\n";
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
