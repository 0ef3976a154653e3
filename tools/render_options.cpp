/*
 * Reads the command line of the renderer into a RenderOptions and holds the help texts that
 * describe it. The parser takes the Demonstration's name first, then looks each further argument
 * up in a table whose entries carry a small reader function. A reader checks its value, stores it
 * and returns an empty string, or returns the reason for refusing it, which ends the parse and
 * goes to the caller unchanged. Options are judged one by one here, not in combination, so their
 * order matters only for the list of settings.
 */
#include "render_options.h"

#include <cmath>
#include <cstring>
#include <set>

#include "app/strict_number.h"

namespace mv {

namespace {

// A whole number from 1 to maximum, or the reason for refusing it: what was given and what is
// wanted, and what is wrong with it.
std::string readCount(const char* option, const std::string& text, int* value, long long maximum = 100000000) {
    // The value is read into a long long and narrowed only after it passed the range check; the
    // default maximum of 100000000 fits an int. On a refusal *value keeps what it had.
    long long v = 0;
    const std::string fault = app::readWholeNumber(text, 1, maximum, &v);
    if (fault.empty()) {
        *value = static_cast<int>(v);
        return {};
    }
    return std::string(option) + " takes a whole number from 1 to " + std::to_string(maximum) + ", got '" + text +
           "': " + fault;
}

// One row of the option table. The readers capture nothing, which is what lets a lambda stand as a
// plain function pointer; what they store goes through the options parameter.
struct Option {
    const char* name;
    // Reads the option's value; an empty string or the reason for refusing it.
    std::string (*read)(const std::string& value, RenderOptions& options);
    // True unless a row says otherwise, so a new switch without a value must end in false, or it
    // would swallow the next argument.
    bool takesValue = true;
};

// Names are compared whole, so abbreviations and the form --out=FILE are not recognised. A new
// option needs a row here and its own lines in renderOptionSummary, as the help text is not made
// from this table.
const Option options[] = {
    {"--frames",
     [](const std::string& v, RenderOptions& o) -> std::string { return readCount("--frames", v, &o.frames); }},
    {"--out",
     [](const std::string& v, RenderOptions& o) -> std::string {
         o.out = v;
         return v.empty() ? "--out takes a file name" : "";
     }},
    {"--every",
     [](const std::string& v, RenderOptions& o) -> std::string { return readCount("--every", v, &o.every); }},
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
         // Splits at the first lower-case x: 1280x800 gives 1280 and 800, while 1280x800x2 would
         // hand 800x2 to the number reader as the height.
         const auto x = v.find('x');
         std::string wanted =
             "--size takes WxH, two whole numbers from 1 to 8192 (for example 1280x800), got '" + v + "'";
         if (x == std::string::npos) return wanted;
         long long w = 0, h = 0;
         std::string fault = app::readWholeNumber(v.substr(0, x), 1, 8192, &w);
         if (!fault.empty()) return wanted + ": the width: " + fault;
         fault = app::readWholeNumber(v.substr(x + 1), 1, 8192, &h);
         if (!fault.empty()) return wanted + ": the height: " + fault;
         // Stored only once both numbers have passed, so a refused height does not leave a new
         // width behind.
         o.width = static_cast<int>(w);
         o.height = static_cast<int>(h);
         return "";
     }},
    {"--set",
     [](const std::string& v, RenderOptions& o) -> std::string {
         // Splits at the first equals sign, so a later one belongs to the value: amplitude[1]=1
         // gives the field amplitude[1] and the value 1. An empty field is refused, an empty value
         // is kept. Whether the field exists is not checked here.
         const auto eq = v.find('=');
         if (eq == std::string::npos || eq == 0) return "--set takes FIELD=VALUE, got '" + v + "'";
         o.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
         return "";
     }},
    {"--jobs",
     [](const std::string& v, RenderOptions& o) -> std::string { return readCount("--jobs", v, &o.jobs, 256); }},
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
         // Takes one view per round. For x,imag the first comma is at 1, so x is read, start
         // becomes 2 and the rest is imag. An empty view matches neither name, so an empty list, a
         // doubled comma and a trailing comma are all refused. After a trailing comma start equals
         // the length, which substr still accepts.
         for (;;) {
             const std::size_t comma = v.find(',', start);
             const std::string view = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
             if (view == "x") {
                 o.expectations = true;
             } else if (view == "imag") {
                 o.imaginary = true;
             } else {
                 return "--show takes a comma-separated list of views: x (expectation values), imag (imaginary part), "
                        "got '" +
                        v + "'";
             }
             if (comma == std::string::npos) return "";
             start = comma + 1;
         }
     }},
    {"--scale",
     [](const std::string& v, RenderOptions& o) -> std::string {
         std::string refusal = "--scale takes 0.125 to 4 in steps of 0.125 (for example 2.5), got '" + v + "'";
         double s = 0;
         const std::string fault = app::readDecimal(v, false, &s);
         if (!fault.empty()) return refusal + ": " + fault;
         // Eighths are exact in binary, and so is multiplying by 8, so the comparison needs no
         // tolerance: 2.5 gives 20 and passes, 0.3 gives about 2.4 and is refused. The range test
         // is written as a negation so that a NaN would fail it too.
         if (!(s >= 0.125 && s <= 4.0) || s * 8 != std::floor(s * 8)) return refusal;
         // Kept as a whole number of eighths, from 1 to 32, so the scale stays exact: 2.5 is
         // stored as 20.
         o.scaleEighths = static_cast<int>(s * 8);
         return "";
     }},
    {"--crop",
     [](const std::string&, RenderOptions& o) -> std::string {
         o.crop = true;
         return "";
     },
     false},
    {"--quiet",
     [](const std::string&, RenderOptions& o) -> std::string {
         o.quiet = true;
         return "";
     },
     false},
};

}  // namespace

// The text contains % conversions as examples, so it must be printed as data and never passed as a
// printf format. The limits it quotes, such as 8192 and 0.125 to 4, are written out again in the
// readers above and have to be changed together with them.
const char* renderOptionSummary() {
    return "Usage: marovelin-render DEMO --frames N --out FILE.png [OPTION]...\n"
           "  or:  marovelin-render DEMO --frames N --gif FILE.gif [--every K] [OPTION]...\n"
           "  or:  marovelin-render DEMO --frames N --png-pattern out-%05d.png [--every K] [OPTION]...\n"
           "  or:  marovelin-render --list\n"
           "Draws frames of a Marovelin Demonstration without a window and writes the picture.\n"
           "\n"
           "Frames 0 to N-1 of the Demonstration DEMO are drawn as the program marovelin(1) draws them\n"
           "in its window; --out writes the last picture as a PNG image, --gif and --png-pattern every\n"
           "K-th frame as an animated GIF (25 frames a second) or as numbered PNG images. A file appears\n"
           "under its name only when it is complete, a PNG sequence only as a whole: an export that fails\n"
           "or is interrupted (Ctrl+C) leaves no partial file. Ctrl+C in a running panel of marovelin(1)\n"
           "copies its scene as the command that draws it.\n"
           "\n"
           "Targets: a link is followed and stays a link; '-', /dev/stdout, a pipe, a FIFO (which needs\n"
           "its reader) or a device is written directly (the summary goes to standard error when the\n"
           "picture goes to the standard output); the %d of --png-pattern is in the file's name.\n"
           "Everything is checked before the first frame: a missing or unwritable folder, a folder as a\n"
           "file, one file named twice, a pattern meeting another target, a 0x0 picture, or more than\n"
           "1024 MiB of pictures in memory (the canvas twice, the last picture and, for an animation,\n"
           "2 x jobs + 2 frames in flight, at least 3, bounded by 512 MiB) is refused.\n"
           "\n"
           "Numbers are plain decimals (0.5, 12, -1 where a field may be negative): no blanks, no '+',\n"
           "no hexadecimal. Each option and each field is given once. On a terminal a progress line\n"
           "shows on standard error.\n"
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
           "  --scale S                draw the layout S times as large, 0.125 to 4 in steps of 0.125\n"
           "                           (below 1 smaller, as on a small screen)\n"
           "  --crop                   write only the picture (frame, axis, captions and time\n"
           "                           readout), for slides\n"
           "  --set FIELD=VALUE        set a field of the Demonstration's parameters as its scroll bar\n"
           "                           would (kineticEnergy1, amplitude[3], timeStep, alpha,\n"
           "                           horizontalScale, ...); may be given many times\n"
           "  --numbers                show the level energies and the sum of the squared amplitudes,\n"
           "                           as the key E does in a panel\n"
           "  --show VIEWS             show x (the expectation values and uncertainties, as the key X\n"
           "                           does) and imag (the imaginary part, as the key I does), given\n"
           "                           as x, imag or x,imag\n"
           "  --jobs N                 compress the frames on N threads (one per core by default)\n"
           "  --quiet                  show no progress line on a terminal\n"
           "  --list                   print each Demonstration's menu command and name, in menu order\n"
           "  -h, --help               print this text and exit\n"
           "  --version                print the version and exit\n";
}

// This text holds a % conversion as well, so the same care applies when printing it. The quotes
// around amplitude[1]=1 keep a shell from taking the brackets as a file name pattern.
const char* renderHelpExamples() {
    return "Examples:\n"
           "  $ marovelin-render box --frames 500 --crop --scale 2 --out box.png\n"
           "  $ marovelin-render morse --frames 600 --every 4 --gif morse.gif\n"
           "  $ marovelin-render box --frames 60 --png-pattern box-%03d.png\n"
           "  $ marovelin-render double-box --frames 1 --set 'amplitude[1]=1' --out b.png\n";
}

// Returns an empty string on success or the reason for the refusal. Options read before a refusal
// have already been stored in o, so the caller should not use it after one.
std::string parseRenderOptions(int argc, char** argv, RenderOptions& o) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        // Help counts only as the first argument, and the rest of the line is then not read. The
        // result is a success with no Demonstration set, so the caller has to look at help before
        // anything else.
        o.help = true;
        return "";
    }
    if (argc < 2) return "no Demonstration given";
    o.demonstration = argv[1];
    std::set<std::string> given;
    for (int k = 2; k < argc; ++k) {
        const Option* found = nullptr;
        for (const Option& option : options) {
            if (std::strcmp(argv[k], option.name) == 0) found = &option;
        }
        // An option that needs a value but stands last is refused here, which keeps the argv[++k]
        // below within the arguments.
        if (!found || (found->takesValue && k + 1 >= argc)) {
            return std::string("unknown or incomplete option '") + argv[k] + "'";
        }
        // Given twice, an option would leave it to chance which one counts (--set may repeat, for
        // different fields: the settings' own check refuses a field set twice).
        if (std::strcmp(found->name, "--set") != 0 && !given.insert(found->name).second) {
            return std::string(found->name) + " is given twice; give it once";
        }
        // Stepping k here consumes the value, so the loop goes on with the next option. The value
        // is taken as it stands, even with a leading dash, which is how '--out -' can name the
        // standard output.
        std::string refusal = found->read(found->takesValue ? argv[++k] : "", o);
        if (!refusal.empty()) return refusal;
    }
    return "";
}

}  // namespace mv
