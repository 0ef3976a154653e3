// The render tool's command line: refusals and what it writes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome runTool(const std::string& arguments) {
    const std::string command = std::string(MAROVELIN_RENDER) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    Outcome outcome{-1, {}};
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(RenderTool, RefusesBadCommandLinesWithAReason) {
    struct Case {
        const char* arguments;
        const char* expectedWords;
    } cases[] = {
        {"", "usage"},
        {"no-such-demo --frames 1 --out /tmp/x.png", "unknown Demonstration"},
        {"two-waves --frames 0 --out /tmp/x.png", "--frames"},
        {"two-waves --frames many --out /tmp/x.png", "--frames"},
        {"two-waves --frames 1 --out /tmp/x.png --size 12", "--size"},
        {"two-waves --frames 1 --out /tmp/x.png --colour red", "unknown or incomplete option"},
        {"two-waves --frames 1 --out /tmp/x.png --set noequals", "FIELD=VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = runTool(c.arguments);
        EXPECT_NE(o.exitCode, 0);
        EXPECT_NE(o.output.find(c.expectedWords), std::string::npos) << o.output;
    }
}

TEST(RenderTool, UnknownNamesListTheValidOnes) {
    const Outcome o = runTool("boxx --frames 1 --out /tmp/x.png");
    EXPECT_NE(o.exitCode, 0);
    for (const char* name : {"two-waves", "five-waves", "sixteen-waves", "harmonic", "morse", "morse2", "box",
                             "double-box", "thin-wall-box"}) {
        EXPECT_NE(o.output.find(name), std::string::npos) << name;
    }
}

}  // namespace
