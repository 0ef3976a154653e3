// Runs the built marovelin-states and checks what it prints and what it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "states/eigen_basis.h"
#include "states/potential_shapes.h"

namespace mv {
namespace {

// Runs the command-line program through a shell and compares its output and exit code with what
// the states library computes in the test's own process. runTool returns the raw text and code,
// and dataRows splits the text into fields, setting lines that begin with # aside. The program
// fills its own EigenBasis in another process, so a test must call the matching set-up function
// here before it reads the record for comparison.
struct ToolRun {
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally.
    int exitCode;
    std::string out;
};

// stream: "" for standard output, "2>&1 1>/dev/null" for standard error only.
ToolRun runTool(const std::string& arguments, const char* stream = "2>/dev/null") {
    // The shell splits the arguments at blanks and applies redirections from left to right. "2>&1
    // 1>/dev/null" therefore points standard error at the pipe before standard output is sent
    // away; the reverse order would discard both.
    const std::string command = std::string(MAROVELIN_STATES_BINARY) + " " + arguments + " " + stream;
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads to end of file before pclose, so a long table cannot fill the pipe and block the
    // program, nor can an early close cut it off.
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Comment lines are joined without line breaks into comment, which may be null when the caller
// does not want them. An empty line becomes an empty row, so it shows up in the callers' row
// counts.
std::vector<std::vector<std::string>> dataRows(const std::string& text, std::string* comment) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] == '#') {
            if (comment) *comment += line;
            continue;
        }
        std::istringstream fields(line);
        std::vector<std::string> row;
        for (std::string f; fields >> f;) row.push_back(f);
        rows.push_back(row);
    }
    return rows;
}

TEST(StatesTool, PrintsTheEnergiesAsTheSetUpStoresThem) {
    const ToolRun run = runTool("box");
    ASSERT_EQ(run.exitCode, 0);
    std::string comment;
    const auto rows = dataRows(run.out, &comment);
    EXPECT_NE(comment.find("Particle in a Box"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // output begins with a comment line.
    EXPECT_EQ(run.out.rfind("# ", 0), 0u);
    ASSERT_EQ(rows.size(), 17u);
    states::setUpBox();
    for (int n = 0; n < 17; ++n) {
        ASSERT_EQ(rows[n].size(), 2u);
        EXPECT_EQ(std::stoi(rows[n][0]), n);
        // Reads back to the very single-precision value.
        EXPECT_EQ(std::strtof(rows[n][1].c_str(), nullptr), states::EigenBasis.energy[n]) << "n = " << n;
    }
}

TEST(StatesTool, PotentialAndEigenfunctionTables) {
    struct Case {
        const char* arguments;
        std::size_t columns;
        const char* menuText;
    };
    // The arguments put the option both before and after the name, so either order must work. A
    // potential row has index, x and potential; an eigenfunction row has 17 states plus two
    // leading columns.
    const Case cases[] = {
        {"morse2 --potential", 3, "Particle in Morse Potential 2"},
        {"--eigenfunctions thin-wall-box", 19, "Particle in a thin wall Box"},
        {"harmonic --eigenfunctions", 19, "Particle in Harmonic Potential"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = runTool(c.arguments);
        ASSERT_EQ(run.exitCode, 0);
        std::string comment;
        const auto rows = dataRows(run.out, &comment);
        EXPECT_NE(comment.find(c.menuText), std::string::npos);
        // An assertion, because the loop below indexes the rows up to 300.
        ASSERT_EQ(rows.size(), 301u);
        for (int i = 0; i < 301; ++i) {
            ASSERT_EQ(rows[i].size(), c.columns) << "i = " << i;
            EXPECT_EQ(std::stoi(rows[i][0]), i);
        }
    }
    // Spot values: the Morse 2 potential at the origin and the grid's first x.
    const auto rows = dataRows(runTool("morse2 --potential").out, nullptr);
    states::setUpMorse2();
    EXPECT_EQ(std::strtof(rows[45][2].c_str(), nullptr), 0.0f);
    EXPECT_EQ(std::strtof(rows[0][1].c_str(), nullptr), states::gridCoordinate(states::morse2Grid, 0));
    EXPECT_EQ(std::strtof(rows[300][2].c_str(), nullptr), states::EigenBasis.potential[300]);
}

TEST(StatesTool, RefusesUnknownNamesAndOptionsWithTheValidNames) {
    // In order: a misspelt name, an unknown option, an option without a name, no arguments at all,
    // two names, and two table options together.
    const char* refused[] = {"boxx", "box --energies", "--potential",
                             "",     "box morse",      "box --potential --eigenfunctions"};
    for (const char* arguments : refused) {
        SCOPED_TRACE(arguments);
        // This run captures only standard error, where the list of valid names is expected; a
        // second run below captures standard output.
        const ToolRun run = runTool(arguments, "2>&1 1>/dev/null");
        EXPECT_NE(run.exitCode, 0);
        for (const char* name : {"harmonic", "morse", "morse2", "box", "double-box", "thin-wall-box"})
            EXPECT_NE(run.out.find(name), std::string::npos) << name;
        EXPECT_TRUE(runTool(arguments).out.empty());  // nothing on standard output
    }
}

// Output that cannot be written is a failure with a reason, never a silent exit.
TEST(StatesTool, AnOutputThatCannotBeWrittenFailsWithTheReason) {
    // On Linux, /dev/full opens normally but fails each write for lack of space, while >&- starts
    // the program with standard output closed. In both, standard error is tied to the pipe first,
    // so the message still arrives.
    struct Case {
        const char* redirection;  // standard error into the pipe, standard output elsewhere
        const char* reason;
    } cases[] = {
        {"2>&1 >/dev/full", "No space left on device"},
        {"2>&1 >&-", "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redirection);
        const ToolRun run = runTool("box --eigenfunctions", c.redirection);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.out.find(std::string("marovelin-states: cannot write the output: ") + c.reason),
                  std::string::npos)
            << run.out;
    }
}

}  // namespace
}  // namespace mv
