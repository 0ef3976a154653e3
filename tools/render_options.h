// The render tool's command line, read into one record. Each option is a row of the table in
// render_options.cpp; a new option is a new row.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace mv {

struct RenderOptions {
    std::string demonstration;
    int frames = 0;
    int width = 1280, height = 800;
    std::string out;  // the last picture as a PNG
    int every = 1;    // the GIF and the PNG sequence take every K-th frame
    std::string gifPath;
    std::string pngPattern;
    int jobs = 0;          // compressing threads; 0: one per core
    int scaleEighths = 8;  // --scale S: the layout drawn at S (0.125 to 4 in steps of 1/8), in eighths
    bool crop = false;     // --crop: only the picture's extent is written
    std::vector<std::pair<std::string, std::string>> settings;
    bool quiet = false;         // --quiet: no progress line on a terminal
    bool numbers = false;       // the energies and sums a panel shows on the key E
    bool expectations = false;  // --show x: <x>, <p>, spreads and <E>, as the key X shows them
    bool imaginary = false;     // --show imag: the imaginary part, as the key I shows it
    bool help = false;
};

// Reads argv[1..]; returns an empty string or the reason for refusing the command line.
std::string parseRenderOptions(int argc, char** argv, RenderOptions& options);

// The usage text: the synopsis, the description, the exit status and the options; then come the
// Demonstrations' names and the examples (renderHelpExamples).
const char* renderOptionSummary();
const char* renderHelpExamples();

}  // namespace mv
