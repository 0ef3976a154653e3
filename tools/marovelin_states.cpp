// marovelin-states DEMO [--potential | --eigenfunctions] (or --help, --version): runs one
// bound-state Demonstration's set-up and prints its energies, potential or stationary states as plain columns, every
// number with enough digits (%.9g) that its single-precision value reads back exactly.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "marovelin_version.h"
#include "resources/demonstration_catalog.h"
#include "states/eigen_basis.h"
#include "states/harmonic_states.h"
#include "states/potential_shapes.h"
#include "states/spatial_grid.h"

namespace {

// One row per Demonstration: setUp takes and returns nothing, so its results are read afterwards
// from the shared EigenBasis record, while grid supplies the positions printed beside them.
struct StatesDemo {
    const mv::resources::DemonstrationInfo& info;
    void (*setUp)();
    const mv::states::SpatialGrid* grid;
};

// The order here is the order of the list in the help text. Both that list and the argument
// matching in main walk this table, so a new row is enough to make a Demonstration selectable.
const StatesDemo demos[] = {
    {mv::resources::harmonicInfo, mv::states::setUpHarmonic, &mv::states::harmonicGrid},
    {mv::resources::morseInfo, mv::states::setUpMorse, &mv::states::morseGrid},
    {mv::resources::morse2Info, mv::states::setUpMorse2, &mv::states::morse2Grid},
    {mv::resources::boxInfo, mv::states::setUpBox, &mv::states::boxGrid},
    {mv::resources::doubleBoxInfo, mv::states::setUpDoubleBox, &mv::states::doubleBoxGrid},
    {mv::resources::thinWallBoxInfo, mv::states::setUpThinWallBox, &mv::states::thinWallBoxGrid},
};

// energies is what main prints when no option is given; each other value is chosen by one option.
enum class Output { energies, potential, eigenfunctions };

// Also the source of the manual page (help2man), so it says everything the page says.
void printUsage(std::FILE* to) {
    std::fputs(
        "Usage: marovelin-states DEMO [--potential | --eigenfunctions]\n"
        "Prints the energies, the potential or the stationary states of a bound Demonstration.\n"
        "\n"
        "The Demonstration's own set-up runs as in the program marovelin(1): the closed formulas of\n"
        "the harmonic oscillator, or the eigenvalues and eigenvectors of a 301-point\n"
        "finite-difference Hamiltonian for the other potentials. The 17 lowest states are printed as\n"
        "plain columns after a comment line starting with #; every number has enough digits (%.9g)\n"
        "that its single-precision value reads back exactly. Energies are in eV, positions in pm.\n"
        "\n"
        "Exit status:\n"
        "  0  the table is written\n"
        "  1  the output could not be written\n"
        "  2  the command was refused, with the reason on standard error\n"
        "\n"
        "Options:\n"
        "  (none)             one line 'n energy_eV' per state, n = 0..16\n"
        "  --potential        301 lines 'i x_pm potential_eV'\n"
        "  --eigenfunctions   301 lines 'i x_pm' and the 17 states at that point\n"
        "  -h, --help         print this text and exit\n"
        "  --version          print the version and exit\n"
        "\n"
        "Demonstrations (DEMO):\n",
        to);
    // The name is padded to 15 columns so that the menu texts line up; a longer name is printed
    // whole and just pushes its text to the right.
    for (const StatesDemo& d : demos) std::fprintf(to, "  %-15s %s\n", d.info.renderName, d.info.menuText);
    std::fputs(
        "\n"
        "Examples:\n"
        "  $ marovelin-states double-box\n"
        "  $ marovelin-states morse --eigenfunctions > morse-states.txt\n",
        to);
}

// Returns the exit status itself, so main can write return refuse(...). Everything goes to
// standard error, which keeps a redirected table file free of usage text.
int refuse(const char* what, const char* argument) {
    std::fprintf(stderr, "marovelin-states: %s '%s'\n", what, argument);
    printUsage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const StatesDemo* demo = nullptr;
    Output output = Output::energies;
    bool optionSeen = false;
    // Arguments are handled strictly from left to right, and the first one that decides the
    // outcome ends the run: --help after a valid DEMO still prints the help, but after an unknown
    // name it is never reached.
    for (int a = 1; a < argc; ++a) {
        const char* arg = argv[a];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            printUsage(stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::fputs("marovelin-states (Marovelin) " MAROVELIN_VERSION " (commit " MAROVELIN_COMMIT ")\n", stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        // Anything with a leading dash is taken as an option, so a lone "-" is refused as unknown
        // rather than looked up as a Demonstration.
        if (arg[0] == '-') {
            // Tested before the option is identified, so giving --potential twice is refused just
            // like mixing the two.
            if (optionSeen) return refuse("only one of --potential and --eigenfunctions, got", arg);
            if (std::strcmp(arg, "--potential") == 0)
                output = Output::potential;
            else if (std::strcmp(arg, "--eigenfunctions") == 0)
                output = Output::eigenfunctions;
            else
                return refuse("unknown option", arg);
            optionSeen = true;
            continue;
        }
        if (demo) return refuse("more than one Demonstration given, also", arg);
        // The whole name must match, including case; demo stays null when no row fits, which the
        // next test relies on.
        for (const StatesDemo& d : demos)
            if (std::strcmp(arg, d.info.renderName) == 0) demo = &d;
        if (!demo) return refuse("unknown Demonstration", arg);
    }
    if (!demo) {
        std::fprintf(stderr, "marovelin-states: no Demonstration given\n");
        printUsage(stderr);
        return 2;
    }

    // Must come before any read of the basis: the energies, potential and eigenfunctions printed
    // below are those this call leaves in the shared record.
    demo->setUp();
    const mv::states::EigenBasisRecord& basis = mv::states::EigenBasis;
    errno = 0;  // from here on, a set errno tells why a write failed
    switch (output) {
    case Output::energies:
        std::printf("# %s: n energy_eV\n", demo->info.menuText);
        for (int n = 0; n < mv::states::stateCount; ++n)
            std::printf("%d %.9g\n", n, static_cast<double>(basis.energy[n]));
        break;
    case Output::potential:
        std::printf("# %s: i x_pm potential_eV\n", demo->info.menuText);
        for (int i = 0; i < mv::states::gridPointCount; ++i)
            std::printf("%d %.9g %.9g\n", i, static_cast<double>(mv::states::gridCoordinate(*demo->grid, i)),
                        static_cast<double>(basis.potential[i]));
        break;
    case Output::eigenfunctions:
        // The labels up to state_16 are fixed text, as are the 17 and 301 in the usage, whereas
        // the loops follow stateCount and gridPointCount; a change to those constants has to be
        // carried into the texts by hand.
        std::printf("# %s: i x_pm state_0 .. state_16\n", demo->info.menuText);
        for (int i = 0; i < mv::states::gridPointCount; ++i) {
            std::printf("%d %.9g", i, static_cast<double>(mv::states::gridCoordinate(*demo->grid, i)));
            // The record is indexed by state first, the table by point first, so each row gathers
            // one value from every state: 2 + 17 = 19 columns.
            for (int n = 0; n < mv::states::stateCount; ++n)
                std::printf(" %.9g", static_cast<double>(basis.eigenfunction[n][i]));
            std::printf("\n");
        }
        break;
    }
    // A full disk or a closed standard output must not pass for success.
    const bool flushed = std::fflush(stdout) == 0;
    // Copied at once, because the later library calls may change errno before the message is
    // built.
    const int code = errno;
    // ferror also catches a write that failed inside an earlier printf, when the buffer filled up,
    // even if the last flush had nothing left to report.
    if (!flushed || std::ferror(stdout)) {
        std::fprintf(stderr, "marovelin-states: cannot write the output: %s\n",
                     code == 0 ? "write error" : std::strerror(code));
        return 1;
    }
    return 0;
}
