// The command line: --help and --version print and end the program with 0, anything else it
// does not know ends it with 2 and the usage; the toolkit's own options pass.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "marovelin_version.h"

namespace mv {
namespace {

std::string contents(std::FILE* f) {
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    return s;
}

struct Outcome {
    int code;
    std::string out, err;
};

Outcome handle(std::vector<std::string> args, bool afterToolkit = false) {
    args.insert(args.begin(), "marovelin");
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int argc = static_cast<int>(args.size());
    const int code = afterToolkit ? app::rejectRemainingArguments(argc, argv.data(), err)
                                  : app::handleCommandLine(argc, argv.data(), out, err);
    Outcome o{code, contents(out), contents(err)};
    std::fclose(out);
    std::fclose(err);
    return o;
}

TEST(CommandLine, HelpAndVersionPrintAndEndUnknownOptionsFail) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* outStarts;  // nullptr: nothing on standard output
        bool usageOnErr;
    } cases[] = {
        {{}, -1, nullptr, false},
        {{"--help"}, 0, "Usage: marovelin", false},
        {{"-h"}, 0, "Usage: marovelin", false},
        {{"--version"}, 0, "Marovelin " MAROVELIN_VERSION " (commit " MAROVELIN_COMMIT ")\n", false},
        // The first of them decides.
        {{"--version", "--help"}, 0, "Marovelin " MAROVELIN_VERSION, false},
        {{"--bogus"}, 2, nullptr, true},
        {{"--helpme"}, 2, nullptr, true},
        {{"--bogus", "--help"}, 2, nullptr, true},
        // The toolkit's options, with one dash or two, are left to the toolkit.
        {{"-platform", "offscreen"}, -1, nullptr, false},
        {{"--platform", "offscreen"}, -1, nullptr, false},
        {{"--style=Fusion"}, -1, nullptr, false},
        // The program's own choice of arrangement goes on to the window.
        {{"--classic"}, -1, nullptr, false},
        {{"--classic", "--help"}, 0, "Usage: marovelin [--classic]", false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        const Outcome o = handle(c.args);
        EXPECT_EQ(o.code, c.code);
        if (c.outStarts) {
            EXPECT_EQ(o.out.rfind(c.outStarts, 0), 0u) << o.out;
        } else {
            EXPECT_EQ(o.out, "");
        }
        EXPECT_EQ(o.err.find("Usage: marovelin") != std::string::npos, c.usageOnErr) << o.err;
        if (c.usageOnErr) {
            EXPECT_NE(o.err.find("'" + c.args[0] + "'"), std::string::npos) << o.err;
        }
    }
}

TEST(CommandLine, WhatTheToolkitLeavesIsRejected) {
    EXPECT_EQ(handle({}, true).code, -1);
    const Outcome o = handle({"stray"}, true);
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("'stray'"), std::string::npos);
    EXPECT_NE(o.err.find("Usage: marovelin"), std::string::npos);
}

// The program itself: the options end it before a window exists, so they work without any
// display; a stray argument is found once the toolkit has taken its own options.
TEST(CommandLine, TheProgramPrintsAndExitsWithTheseCodes) {
    struct Case {
        QStringList args;
        const char* platform;
        int code;
        const char* outStarts;  // nullptr: nothing on standard output
        const char* errContains;
    } cases[] = {
        {{"--help"}, "no-such-platform", 0, "Usage: marovelin", nullptr},
        {{"--version"}, "no-such-platform", 0, "Marovelin " MAROVELIN_VERSION, nullptr},
        {{"--bogus"}, "no-such-platform", 2, nullptr, "Usage: marovelin"},
        {{"stray"}, "offscreen", 2, nullptr, "'stray'"},
        {{"-platform", "offscreen", "stray"}, "offscreen", 2, nullptr, "'stray'"},
        {{"--classic", "stray"}, "offscreen", 2, nullptr, "'stray'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(MAROVELIN_PROGRAM), c.args);
        ASSERT_TRUE(p.waitForFinished(60000));  // a watchdog against a window that never ends
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.code);
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        if (c.outStarts) {
            EXPECT_TRUE(out.startsWith(QString::fromLatin1(c.outStarts))) << out.toStdString();
        } else {
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        }
        if (c.errContains) {
            const QString err = QString::fromLocal8Bit(p.readAllStandardError());
            EXPECT_TRUE(err.contains(QString::fromLatin1(c.errContains))) << err.toStdString();
        }
    }
}

// --classic leaves the arguments wherever it stands, once or more; the rest keep their order.
TEST(CommandLine, TheClassicOptionIsTakenOutOfTheArguments) {
    struct Case {
        std::vector<std::string> args, left;
        bool classic;
    } cases[] = {
        {{}, {}, false},
        {{"--classic"}, {}, true},
        {{"-platform", "offscreen", "--classic"}, {"-platform", "offscreen"}, true},
        {{"--classic", "stray", "--classic"}, {"stray"}, true},
        {{"--classical"}, {"--classical"}, false},
    };
    for (Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "marovelin");
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(args.size());
        EXPECT_EQ(app::takeClassicOption(argc, argv.data()), c.classic);
        ASSERT_EQ(argc, static_cast<int>(c.left.size()) + 1);
        for (int k = 0; k < static_cast<int>(c.left.size()); ++k) EXPECT_EQ(argv[k + 1], c.left[k]);
        EXPECT_EQ(argv[argc], nullptr);
    }
    // Past the toolkit, only what is left counts: "--classical" is no option of the program.
    EXPECT_EQ(handle({"--classical"}).code, 2);
}

// Without options the program installs its backend and runs its window until it is ended: it
// does not return by itself (an entry that installed no backend would have no window and end).
TEST(CommandLine, WithoutOptionsTheProgramRunsItsWindowUntilEnded) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(MAROVELIN_PROGRAM), QStringList());
    ASSERT_TRUE(p.waitForStarted(60000));
    EXPECT_FALSE(p.waitForFinished(1500)) << "ended by itself with code " << p.exitCode();
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(60000));
}

}  // namespace
}  // namespace mv
