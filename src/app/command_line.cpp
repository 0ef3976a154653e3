/*
 * Sorts the program's arguments in steps around the toolkit's own reading of them.
 * handleCommandLine answers help, version and unknown double-dash options without changing argv,
 * takeClassicOption removes its option, and rejectRemainingArguments refuses what is left.
 * takeClassicOption must run before rejectRemainingArguments, which would report a remaining
 * --classic as unknown. A result of -1 means go on; other results are exit codes.
 */
#include "app/command_line.h"

#include <cstring>

#include "marovelin_version.h"

namespace mv::app {

namespace {

// Also the source of the manual page (help2man), so it says everything the page says.
constexpr const char* usageText =
    "Usage: marovelin [--classic] [--help] [--version]\n"
    "Animated superpositions of stationary quantum waves: free particles and bound states.\n"
    "\n"
    "Everything is chosen in the window's menu; the program takes no other arguments. The menu\n"
    "Functions opens one of nine Demonstrations: two, five and seventeen plane matter waves of a\n"
    "free electron, and the stationary states of the harmonic oscillator, two Morse potentials, a\n"
    "box, a double box and a thin-walled box. A control panel beside the picture steers the\n"
    "animation while it runs. STOP (or Enter) ends it and leaves the last picture; the bound states\n"
    "wait after their first picture until START (or Esc), except the harmonic one. In a running\n"
    "panel, P holds the animation, . (full stop) then draws one frame more, E shows the level\n"
    "energies and Ctrl+C copies the scene as the marovelin-render(1) command that draws it. F1\n"
    "opens the full guide. The panel takes the size of the desktop's own dialogs and the picture\n"
    "the largest size that fits beside it (below it on a screen taller than wide); Ctrl+= and\n"
    "Ctrl+- enlarge and shrink the panel, Ctrl+0 returns it to the desktop's size, and the picture\n"
    "fits again each time. The stationary states of a bound Demonstration are printed by\n"
    "marovelin-states(1).\n"
    "\n"
    "Options:\n"
    "  --classic      the classic arrangement: the whole layout, picture and panel at its place\n"
    "                 beside it, drawn at one scale that fits the window; Ctrl+= and Ctrl+-\n"
    "                 then enlarge and shrink both by a quarter, Ctrl+0 fits them again\n"
    "  -h, --help     print this text and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Files:\n"
    "  Marovelin.html  the guide that F1 opens, looked for beside the program and then in\n"
    "                  ../share/doc/marovelin from the program's folder\n";

// The toolkit's own options, which it also takes with two dashes; it removes them itself.
constexpr const char* toolkitOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "reverse",
    "session",
    "display",
    "geometry",
    "style",
    "stylesheet",
    "widgetcount",
    "nograb",
    "dograb",
    "sync",
    "name",
    "title",
    "qmljsdebugger",
};

// Expects the name without its dashes and compares only the part before an equals sign. Both tests
// are needed: "style=fusion" has length 5 and matches "style" but not "stylesheet", and without
// the length test "plat" would pass as "platform". A bare "--" arrives as an empty name and
// matches nothing.
bool isToolkitOption(const char* name) {
    const char* end = std::strchr(name, '=');
    const std::size_t length = end ? static_cast<std::size_t>(end - name) : std::strlen(name);
    for (const char* option : toolkitOptions) {
        if (std::strlen(option) == length && std::strncmp(option, name, length) == 0) return true;
    }
    return false;
}

void printUsage(std::FILE* to) { std::fputs(usageText, to); }

void printUnknown(const char* argument, std::FILE* err) {
    std::fprintf(err, "marovelin: unknown option or argument '%s'\n", argument);
    printUsage(err);
}

}  // namespace

// Closes the gaps in place: kept never runs ahead of k, so no argument is overwritten before it is
// read. With marovelin --classic -platform xcb, argc goes from 4 to 3 and argv[3] becomes null.
bool takeClassicOption(int& argc, char** argv) {
    bool found = false;
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--classic") == 0) {
            found = true;
        } else {
            argv[kept++] = argv[k];
        }
    }
    // Restores the null that ends argv at its new length; when nothing was removed, the old one
    // still stands.
    if (kept < argc) argv[kept] = nullptr;
    argc = kept;
    return found;
}

// The first deciding argument wins: --help before an unknown option returns 0, after it 2.
int handleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
    for (int k = 1; k < argc; ++k) {
        const char* a = argv[k];
        // Skipped because it is not a toolkit option and would be reported as unknown below.
        if (std::strcmp(a, "--classic") == 0) continue;
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            printUsage(out);
            return 0;
        }
        if (std::strcmp(a, "--version") == 0) {
            // The macros must be string literals, since the compiler joins them with the text
            // around them.
            std::fputs("Marovelin " MAROVELIN_VERSION " (commit " MAROVELIN_COMMIT ")\n", out);
            return 0;
        }
        // Unknown "--" options are reported before a window is asked for, so that this works
        // without a display too; whatever else the toolkit leaves is rejected once it has run.
        if (std::strncmp(a, "--", 2) == 0 && !isToolkitOption(a + 2)) {
            // Single-dash options and plain words do not get here, so the xcb of --platform xcb
            // passes.
            printUnknown(a, err);
            return 2;
        }
    }
    return -1;
}

// Only the first leftover is named; argv[0], the program's name, does not count.
int rejectRemainingArguments(int argc, char** argv, std::FILE* err) {
    if (argc <= 1) return -1;
    printUnknown(argv[1], err);
    return 2;
}

}  // namespace mv::app
