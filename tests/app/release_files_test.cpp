// What a release carries besides the programs: one version everywhere (from project() in the top
// CMakeLists.txt) with the commit the build comes from, manual pages that say what --help says,
// and AppStream metadata that the validator accepts. Run on the build tree; the installed
// package is checked by tests/release/check_package.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// The command's standard output (and its standard error when asked for) and its exit status.
Outcome run(const std::string& command) {
    Outcome r;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The version as written in project(Marovelin VERSION ...), read from the source itself.
std::string projectVersion() {
    const std::string text = readFile(std::string(MAROVELIN_SOURCE_DIR) + "/CMakeLists.txt");
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(R"(\nproject\(Marovelin VERSION ([0-9.]+))"))) return "";
    return m[1];
}

// The commit the sources are at, from git; empty outside a git checkout.
std::string sourceCommit() {
    const Outcome r = run(std::string("git -C '") + MAROVELIN_SOURCE_DIR + "' rev-parse --short HEAD 2>/dev/null");
    return r.status == 0 ? firstLine(r.output) : "";
}

const std::string bin = std::string(MAROVELIN_BUILD_DIR) + "/bin/";

struct Program {
    const char* name;
    const char* versionPrefix;  // what --version says before the version number
};
const Program programs[] = {
    {"marovelin", "Marovelin "},
    {"marovelin-render", "marovelin-render (Marovelin) "},
    {"marovelin-states", "marovelin-states (Marovelin) "},
};

TEST(ReleaseFiles, EveryProgramGivesTheProjectVersionAndTheCommitItWasBuiltFrom) {
    const std::string version = projectVersion();
    ASSERT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+)"))) << version;
    const std::string commit = sourceCommit();
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const Outcome r = run("QT_QPA_PLATFORM=offscreen " + bin + p.name + " --version");
        EXPECT_EQ(r.status, 0);
        std::smatch m;
        const std::string line = firstLine(r.output);
        ASSERT_TRUE(std::regex_match(line, m, std::regex(R"((.*)\(commit ([0-9a-f]{7,40}|unknown)\))"))) << line;
        EXPECT_EQ(m[1].str(), p.versionPrefix + version + " ");
        // A build of a git checkout names its commit; a stale or missing one shows here.
        if (!commit.empty()) {
            EXPECT_EQ(m[2].str(), commit);
        }
    }
}

// A configure placeholder: @NAME@ with NAME of capitals and underscores.
bool hasPlaceholder(const std::string& text) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && ((text[end] >= 'A' && text[end] <= 'Z') || text[end] == '_')) ++end;
        if (end > at + 1 && end < text.size() && text[end] == '@') return true;
    }
    return false;
}

TEST(ReleaseFiles, TheGuideAndTheAppStreamReleaseGiveTheProjectVersion) {
    const std::string version = projectVersion();
    const std::string guide = readFile(bin + "Marovelin.html");
    EXPECT_NE(guide.find("<p>This guide describes Marovelin " + version + ".</p>"), std::string::npos);
    // A configure placeholder is @NAME@ (the guide's print style has an @media rule of its own).
    EXPECT_FALSE(hasPlaceholder(guide)) << "a placeholder is left in the guide";

    const std::string metainfo =
        readFile(std::string(MAROVELIN_BUILD_DIR) + "/share/metainfo/org.marovelin.marovelin.metainfo.xml");
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(metainfo, m, std::regex(R"re(<release version="([^"]*)" date="(\d{4}-\d\d-\d\d)"/>)re")));
    EXPECT_EQ(m[1].str(), version);
    EXPECT_EQ(metainfo.find('@'), std::string::npos) << "a placeholder is left in the metainfo";
}

// appstreamcli, installed by scripts/install-deps, accepts the metadata without a remark, even
// a pedantic one; the desktop entry it names is the one installed.
TEST(ReleaseFiles, TheAppStreamMetadataValidates) {
    const std::string file = std::string(MAROVELIN_BUILD_DIR) + "/share/metainfo/org.marovelin.marovelin.metainfo.xml";
    const Outcome r = run("appstreamcli validate --no-net --pedantic --no-color '" + file + "' 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("W:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("E:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("I:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("P:"), std::string::npos) << r.output;
    EXPECT_NE(readFile(file).find("<launchable type=\"desktop-id\">marovelin.desktop</launchable>"), std::string::npos);
}

// The words of a text, lower case, without the punctuation around them.
std::set<std::string> words(const std::string& text) {
    std::set<std::string> out;
    std::istringstream in(text);
    std::string w;
    while (in >> w) {
        const auto first = w.find_first_not_of(",.;:()[]'\"");
        const auto last = w.find_last_not_of(",.;:()[]'\"");
        if (first == std::string::npos) continue;
        w = w.substr(first, last - first + 1);
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.insert(w);
    }
    return out;
}

// The page as man shows it, without the header, the footer and the section names.
std::string pageBody(const std::string& rendered) {
    std::istringstream in(rendered);
    std::string line, body;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
        if (std::regex_match(lines[k], std::regex("[A-Z ]+"))) continue;
        body += lines[k] + "\n";
    }
    return body;
}

// The manual pages are written from --help (help2man): the page says nothing the help does not
// (so the help is complete) and leaves nothing of it out, and man formats it without a warning.
TEST(ReleaseFiles, EachManualPageSaysWhatTheProgramsHelpSays) {
    const std::set<std::string> helpHeadings = {"usage", "or", "options", "examples", "files"};
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        const std::string page = std::string(MAROVELIN_BUILD_DIR) + "/share/man/man1/" + p.name + ".1";
        const std::string source = readFile(page);
        ASSERT_FALSE(source.empty()) << page;
        EXPECT_TRUE(std::regex_search(source, std::regex(R"(\n\.TH [A-Z\\-]+ "1" ")")));

        const Outcome warnings =
            run("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '" + page + "' 2>&1 >/dev/null");
        EXPECT_EQ(warnings.output, "");
        const Outcome shown = run("LC_ALL=C.UTF-8 MANWIDTH=1000 man -E ascii -l '" + page + "' 2>&1");
        ASSERT_EQ(shown.status, 0) << shown.output;
        const Outcome help = run("QT_QPA_PLATFORM=offscreen " + bin + p.name + " --help");
        ASSERT_EQ(help.status, 0);

        const std::set<std::string> pageWords = words(pageBody(shown.output));
        const std::set<std::string> helpWords = words(help.output);
        for (const std::string& w : pageWords) {
            // The NAME line's dash between the program and what it does is the page's own.
            if (w != "-") {
                EXPECT_TRUE(helpWords.count(w)) << "the page says '" << w << "', the help does not";
            }
        }
        for (const std::string& w : helpWords) {
            if (!helpHeadings.count(w)) {
                EXPECT_TRUE(pageWords.count(w)) << "the page leaves out '" << w << "'";
            }
        }
    }
}

}  // namespace
