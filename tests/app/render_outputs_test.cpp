// Where the render tool writes: hostile and ordinary targets, each with its exit status, its
// message and the exact files it leaves; signals in the middle of an export; the progress line.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uid_t nobody = 65534;

// A fresh folder for one case, removed with everything in it.
class Folder {
public:
    Folder() {
        char name[] = "/tmp/marovelin-outputs-test-XXXXXX";
        path_ = ::mkdtemp(name) ? name : "";
        // Open to the unprivileged user of the permission case.
        (void)::chmod(path_.c_str(), 0755);
    }
    ~Folder() {
        if (!path_.empty()) (void)std::system(("chmod -R u+rwx " + path_ + " 2>/dev/null; rm -rf " + path_).c_str());
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    void put(const std::string& name, const std::string& content) const {
        std::ofstream(*this / name, std::ios::binary) << content;
    }

private:
    std::string path_;
};

std::string fileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool isCompletePng(const std::string& bytes) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    static const std::string end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    return bytes.size() > signature.size() + end.size() && bytes.compare(0, signature.size(), signature) == 0 &&
           bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
}

bool isCompleteGif(const std::string& bytes) {
    return bytes.size() > 14 && bytes.compare(0, 6, "GIF89a") == 0 && bytes.back() == ';';
}

// What a folder holds, recursively: a complete PNG or GIF as "png" / "gif", any other file as
// "file: its content", a link as "-> its target", a folder as "folder", a FIFO as "fifo".
void describeInto(const std::string& root, const std::string& prefix, std::map<std::string, std::string>& out) {
    DIR* dir = ::opendir((root + prefix).c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string relative = prefix.empty() ? name : prefix.substr(1) + "/" + name;
        std::string path = root + prefix;
        path += '/';
        path += name;
        struct stat s {};
        if (::lstat(path.c_str(), &s) != 0) continue;
        if (S_ISLNK(s.st_mode)) {
            char target[4096];
            const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
            out[relative] = "-> " + std::string(target, n > 0 ? static_cast<std::size_t>(n) : 0);
        } else if (S_ISDIR(s.st_mode)) {
            out[relative] = "folder";
            std::string inner = prefix;
            inner += '/';
            inner += name;
            describeInto(root, inner, out);
        } else if (S_ISFIFO(s.st_mode)) {
            out[relative] = "fifo";
        } else {
            const std::string content = fileContent(path);
            out[relative] = isCompletePng(content)   ? "png"
                            : isCompleteGif(content) ? "gif"
                                                     : "file: " + content.substr(0, 80);
        }
    }
    ::closedir(dir);
}

std::map<std::string, std::string> describe(const Folder& folder) {
    std::map<std::string, std::string> out;
    describeInto(folder.path(), "", out);
    return out;
}

std::string listing(const std::map<std::string, std::string>& files) {
    std::string text;
    for (const auto& [name, what] : files) text += "[" + name + ": " + what.substr(0, 40) + "] ";
    return text;
}

struct Ended {
    int status = -1;  // wait status
    std::string out, err;
    int exitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
};

struct Launch {
    std::vector<std::string> arguments;
    int standardOutput = -1;  // a descriptor for the tool's stdout; -1: captured into Ended::out
    uid_t user = 0;           // 0: as we are; else run as that unprivileged user
    long fileSizeLimit = -1;  // bytes (RLIMIT_FSIZE); -1: none
    bool quiet = false;       // --quiet (a test's stderr is not a terminal anyway)
};

// Starts the tool in the folder, signals at their defaults, no core files. Returns its pid and
// the read ends of its captured outputs.
pid_t start(const Folder& folder, const Launch& launch, int* outRead, int* errRead) {
    int out[2] = {-1, -1}, err[2];
    if ((launch.standardOutput < 0 && ::pipe(out) != 0) || ::pipe(err) != 0) return -1;
    // Made before the fork: the child of a process with threads calls nothing that allocates.
    std::vector<std::string> all{MAROVELIN_RENDER};
    all.insert(all.end(), launch.arguments.begin(), launch.arguments.end());
    if (launch.quiet) all.push_back("--quiet");
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string& folderPath = folder.path();
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int s = 1; s < 32; ++s) ::signal(s, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (launch.fileSizeLimit >= 0) {
            const rlimit size{static_cast<rlim_t>(launch.fileSizeLimit), static_cast<rlim_t>(launch.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
            ::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit then fails with EFBIG
        }
        if (launch.user != 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(launch.user) != 0 || ::setuid(launch.user) != 0)) {
            ::_exit(126);
        }
        if (::chdir(folderPath.c_str()) != 0) ::_exit(127);
        ::dup2(launch.standardOutput >= 0 ? launch.standardOutput : out[1], 1);
        ::dup2(err[1], 2);
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        ::execv(MAROVELIN_RENDER, argv.data());
        ::_exit(127);
    }
    if (launch.standardOutput < 0) ::close(out[1]);
    ::close(err[1]);
    *outRead = launch.standardOutput < 0 ? out[0] : -1;
    *errRead = err[0];
    return pid;
}

// Reads the outputs to their end and waits for the tool (watchdog: two minutes, then killed).
Ended finish(pid_t pid, int outRead, int errRead) {
    Ended run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int fds[2] = {outRead, errRead};
    std::string* into[2] = {&run.out, &run.err};
    while ((fds[0] >= 0 || fds[1] >= 0) && std::chrono::steady_clock::now() < deadline) {
        pollfd p[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
        if (::poll(p, 2, 100) <= 0) continue;
        for (int k = 0; k < 2; ++k) {
            if (fds[k] < 0 || !(p[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            const ssize_t n = ::read(fds[k], buffer, sizeof buffer);
            if (n > 0) {
                into[k]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[k]);
                fds[k] = -1;
            }
        }
    }
    for (int fd : fds) {
        if (fd >= 0) ::close(fd);
    }
    if (std::chrono::steady_clock::now() >= deadline) {
        ::kill(pid, SIGKILL);
        ADD_FAILURE() << "the tool did not end";
    }
    ::waitpid(pid, &run.status, 0);
    return run;
}

Ended runTool(const Folder& folder, const Launch& launch) {
    int out = -1, err = -1;
    const pid_t pid = start(folder, launch, &out, &err);
    if (pid < 0) {
        ADD_FAILURE() << "cannot start the tool";
        return {};
    }
    return finish(pid, out, err);
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string w; in >> w;) all.push_back(w);
    return all;
}

const std::string previous = "the previous file";

// The hostile outputs and their ordinary neighbours. Every refusal happens before the first frame
// (exit 2) and touches nothing; every export leaves exactly the listed files: links intact and
// pointing at the new content, existing files byte-identical where nothing was written to them.
TEST(RenderOutputs, EveryTargetEndsWithTheListedFilesStatusAndMessage) {
    struct Case {
        const char* name;
        std::function<void(const Folder&)> setUp;
        std::string arguments;
        int exitCode;
        const char* message;  // part of stderr
        std::map<std::string, std::string> after;
    };
    const auto link = [](const char* target, const char* name) {
        return [=](const Folder& f) { ASSERT_EQ(::symlink(target, (f / name).c_str()), 0); };
    };
    const auto fifo = [](const Folder& f) { ASSERT_EQ(::mkfifo((f / "ff").c_str(), 0644), 0); };
    const auto existing = [](const Folder& f) {
        f.put("x.gif", previous);
        f.put("f0.png", previous);
    };
    const auto nothing = [](const Folder&) {};
    const std::string five = "box --frames 5 --size 300x200 ";
    const Case cases[] = {
        {"a link to a file: the link stays, its file has the picture",
         [&](const Folder& f) {
             f.put("real.png", previous);
             link("real.png", "link.png")(f);
         },
         five + "--out link.png",
         0,
         "drawn into link.png",
         {{"link.png", "-> real.png"}, {"real.png", "png"}}},
        {"a link to a missing file in a folder: the file is made where the link points",
         [&](const Folder& f) {
             ASSERT_EQ(::mkdir((f / "sub").c_str(), 0755), 0);
             link("sub/new.gif", "link.gif")(f);
         },
         five + "--gif link.gif",
         0,
         "5 exported",
         {{"link.gif", "-> sub/new.gif"}, {"sub", "folder"}, {"sub/new.gif", "gif"}}},
        {"a link into a missing folder",
         link("nowhere/new.png", "link.png"),
         five + "--out link.png",
         2,
         "the folder",
         {{"link.png", "-> nowhere/new.png"}}},
        {"a chain of links",
         [&](const Folder& f) {
             f.put("real.png", previous);
             link("real.png", "one.png")(f);
             link("one.png", "two.png")(f);
         },
         five + "--out two.png",
         0,
         "drawn into two.png",
         {{"one.png", "-> real.png"}, {"real.png", "png"}, {"two.png", "-> one.png"}}},
        {"a circle of links",
         [&](const Folder& f) {
             link("b.png", "a.png")(f);
             link("a.png", "b.png")(f);
         },
         five + "--out a.png",
         2,
         "cannot write",
         {{"a.png", "-> b.png"}, {"b.png", "-> a.png"}}},
        {"the same file in two spellings",
         existing,
         five + "--out ./x.gif --gif x.gif",
         2,
         "are the same file",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
        {"the same new file in two spellings",
         [](const Folder& f) { ASSERT_EQ(::mkdir((f / "sub").c_str(), 0755), 0); },
         five + "--out sub/../new.gif --gif new.gif",
         2,
         "are the same file",
         {{"sub", "folder"}}},
        {"two names of one file (a hard link)",
         [&](const Folder& f) {
             f.put("a.png", previous);
             ASSERT_EQ(::link((f / "a.png").c_str(), (f / "b.gif").c_str()), 0);
         },
         five + "--out a.png --gif b.gif",
         2,
         "are the same file",
         {{"a.png", "file: " + previous}, {"b.gif", "file: " + previous}}},
        {"a link and its file",
         [&](const Folder& f) {
             f.put("real.gif", previous);
             link("real.gif", "link.gif")(f);
         },
         five + "--out link.gif --gif ./real.gif",
         2,
         "are the same file",
         {{"link.gif", "-> real.gif"}, {"real.gif", "file: " + previous}}},
        {"--gif among the pattern's files",
         existing,
         five + "--gif f0.png --png-pattern f%d.png",
         2,
         "is one of the files of --png-pattern",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
        {"--out among the pattern's files, spelt otherwise",
         existing,
         five + "--out ./f4.png --png-pattern f%d.png",
         2,
         "is one of the files of --png-pattern",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
        {"--out beside the pattern's files, past the last frame",
         nothing,
         five + "--every 2 --out f3.png --png-pattern f%d.png",
         0,
         "3 exported",
         {{"f0.png", "png"}, {"f1.png", "png"}, {"f2.png", "png"}, {"f3.png", "png"}}},
        {"a folder among the pattern's names",
         [](const Folder& f) { ASSERT_EQ(::mkdir((f / "f02.png").c_str(), 0755), 0); },
         five + "--png-pattern f%02d.png",
         2,
         "'f02.png' is a folder",
         {{"f02.png", "folder"}}},
        {"a link among the pattern's names",
         link("elsewhere.png", "f01.png"),
         five + "--png-pattern f%02d.png",
         2,
         "'f01.png' is a symbolic link",
         {{"f01.png", "-> elsewhere.png"}}},
        {"a pattern whose conversion names folders",
         nothing,
         five + "--png-pattern d%d/f.png",
         2,
         "must be in the file's name",
         {}},
        {"a picture of 0x0 pixels",
         existing,
         "box --frames 5 --size 1x1 --scale 0.25 --out x.gif",
         2,
         "0x0 pixels",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
        {"a cropped animation of 0x0 pixels",
         existing,
         "box --frames 5 --size 1x1 --scale 0.25 --crop --gif x.gif",
         2,
         "0x0 pixels",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
        {"a PNG sequence of 0x0 pixels",
         existing,
         "box --frames 5 --size 3x1 --scale 0.25 --png-pattern f%d.png",
         2,
         "1x0 pixels",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
        {"a picture larger than the memory guard",
         nothing,
         "box --frames 5 --size 8192x8192 --scale 2 --out big.png",
         2,
         "more than the 1024 MiB allowed",
         {}},
        {"an animation on many threads larger than the memory guard",
         nothing,
         "box --frames 5 --size 8192x8192 --gif big.gif --jobs 256",
         2,
         "or use fewer --jobs",
         {}},
        {"a folder as --out",
         [](const Folder& f) { ASSERT_EQ(::mkdir((f / "d").c_str(), 0755), 0); },
         five + "--out d",
         2,
         "is a folder, not a file",
         {{"d", "folder"}}},
        {"a folder's name with a slash as --gif", nothing, five + "--gif sub/", 2, "names a folder, not a file", {}},
        {"a missing folder as --out's", nothing, five + "--out nowhere/x.png", 2, "does not exist", {}},
        {"a missing folder as --png-pattern's",
         nothing,
         five + "--png-pattern nowhere/f%d.png",
         2,
         "does not exist",
         {}},
        {"a file as --out's folder",
         existing,
         five + "--out x.gif/y.png",
         2,
         "is not a folder",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
        {"a FIFO that nobody reads", fifo, five + "--out ff", 2, "a FIFO that no program reads", {{"ff", "fifo"}}},
        {"a FIFO that nobody reads, as --gif",
         fifo,
         five + "--gif ff",
         2,
         "a FIFO that no program reads",
         {{"ff", "fifo"}}},
        {"a character device that fails every write",
         nothing,
         five + "--out /dev/full",
         1,
         "'/dev/full': No space left on device",
         {}},
        {"a character device that takes everything",
         nothing,
         five + "--gif /dev/null --out x.png",
         0,
         "5 exported",
         {{"x.png", "png"}}},
        {"a full disk (a file-size limit) during a PNG sequence",
         existing,
         "double-box --frames 200 --every 20 --png-pattern f%d.png",
         1,
         "File too large",
         {{"x.gif", "file: " + previous}, {"f0.png", "file: " + previous}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder folder;
        c.setUp(folder);
        if (::testing::Test::HasFatalFailure()) return;
        Launch launch{words(c.arguments)};
        if (c.arguments.find("double-box --frames 200") == 0) launch.fileSizeLimit = 4096;
        const auto began = std::chrono::steady_clock::now();
        const Ended run = runTool(folder, launch);
        EXPECT_EQ(run.exitCode(), c.exitCode) << run.err;
        // A refusal or failure on stderr; the summary of an export on stdout.
        EXPECT_NE((c.exitCode == 0 ? run.out : run.err).find(c.message), std::string::npos) << run.out << run.err;
        if (c.exitCode == 2) {
            // Refused at once: nothing was drawn, so nothing needs waiting for (a generous bound
            // against a FIFO's blocking open, not a timing of the tool).
            EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(30));
        }
        EXPECT_EQ(describe(folder), c.after) << listing(describe(folder));
        // Nothing but the summary goes to the standard output, and no progress line to a pipe.
        EXPECT_EQ(run.err.find("frame 1 of"), std::string::npos);
    }
}

// A folder the tool may not write into is refused before the first frame. Permission bits do
// not stop root, so as root the tool runs as an unprivileged user, which they do stop.
TEST(RenderOutputs, AnUnwritableFolderIsRefusedAtOnce) {
    Folder folder;
    ASSERT_EQ(::mkdir((folder / "ro").c_str(), 0555), 0);
    ASSERT_EQ(::chmod((folder / "ro").c_str(), 0555), 0);
    folder.put("ro-keep.png", previous);
    for (const char* arguments : {"box --frames 5 --out ro/x.png", "box --frames 5 --gif ro/x.gif",
                                  "box --frames 5 --png-pattern ro/f%d.png"}) {
        SCOPED_TRACE(arguments);
        Launch launch{words(arguments)};
        if (::geteuid() == 0) launch.user = nobody;
        const Ended run = runTool(folder, launch);
        ASSERT_NE(run.exitCode(), 126) << "cannot become an unprivileged user";
        EXPECT_EQ(run.exitCode(), 2) << run.err;
        EXPECT_NE(run.err.find("cannot write into the folder"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
        const std::map<std::string, std::string> expected{{"ro", "folder"}, {"ro-keep.png", "file: " + previous}};
        EXPECT_EQ(describe(folder), expected) << listing(describe(folder));
    }
}

// The standard output under its names, redirected to a file and to a pipe: the picture goes to
// the stream as it is (no temporary, nothing replaced) and nothing else goes with it.
TEST(RenderOutputs, TheStandardOutputCarriesOnlyThePicture) {
    for (const char* name : {"-", "/dev/stdout", "/proc/self/fd/1"}) {
        for (const char* option : {"--out", "--gif"}) {
            SCOPED_TRACE(std::string(option) + " " + name);
            // Redirected to a file: the file has the picture, and only it.
            Folder folder;
            const std::string file = folder / "redirected";
            const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            Launch launch{{"box", "--frames", "5", "--size", "300x200", option, name}};
            launch.standardOutput = fd;
            const Ended toFile = runTool(folder, launch);
            ::close(fd);
            EXPECT_EQ(toFile.exitCode(), 0) << toFile.err;
            const std::string written = fileContent(file);
            EXPECT_TRUE(std::string(option) == "--out" ? isCompletePng(written) : isCompleteGif(written))
                << written.size();
            EXPECT_NE(toFile.err.find(std::string("drawn into ") + name), std::string::npos) << toFile.err;
            const std::map<std::string, std::string> only{
                {"redirected", std::string(option) == "--out" ? "png" : "gif"}};
            EXPECT_EQ(describe(folder), only) << listing(describe(folder));
            // To a pipe: the same bytes, and the summary on stderr.
            Launch piped{{"box", "--frames", "5", "--size", "300x200", option, name}};
            const Ended toPipe = runTool(folder, piped);
            EXPECT_EQ(toPipe.exitCode(), 0) << toPipe.err;
            EXPECT_EQ(toPipe.out, written);
            EXPECT_NE(toPipe.err.find("drawn into"), std::string::npos) << toPipe.err;
        }
    }
    // The file the standard output is redirected to, named as itself: written through the stream.
    Folder folder;
    const int fd = ::open((folder / "same.png").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    Launch launch{{"box", "--frames", "5", "--out", folder / "same.png"}};
    launch.standardOutput = fd;
    const Ended run = runTool(folder, launch);
    ::close(fd);
    EXPECT_EQ(run.exitCode(), 0) << run.err;
    EXPECT_TRUE(isCompletePng(fileContent(folder / "same.png")));
    // Named twice through the standard output: refused.
    const Ended twice = runTool(folder, Launch{{"box", "--frames", "5", "--out", "-", "--gif", "/dev/stdout"}});
    EXPECT_EQ(twice.exitCode(), 2);
    EXPECT_NE(twice.err.find("are the same file"), std::string::npos) << twice.err;
    EXPECT_EQ(twice.out, "");
}

// A pipe whose reader has gone: the write fails with a message and status 1, not by SIGPIPE.
TEST(RenderOutputs, APipeWithoutAReaderIsAFailedWrite) {
    Folder folder;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    Launch launch{{"box", "--frames", "3", "--out", "-"}};
    launch.standardOutput = ends[1];
    const Ended run = runTool(folder, launch);
    ::close(ends[1]);
    EXPECT_EQ(run.exitCode(), 1) << run.status << run.err;
    EXPECT_NE(run.err.find("Broken pipe"), std::string::npos) << run.err;
    EXPECT_TRUE(describe(folder).empty());
}

// A FIFO with a reader is written directly and stays a FIFO.
TEST(RenderOutputs, AFifoWithAReaderGetsThePicture) {
    for (const char* option : {"--out", "--gif"}) {
        SCOPED_TRACE(option);
        Folder folder;
        const std::string path = folder / "ff";
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        // Our own writer end keeps the reader from seeing an end before the tool opens it.
        const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        const int keeper = ::open(path.c_str(), O_WRONLY);
        ASSERT_GE(keeper, 0);
        ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);
        std::string received;
        std::thread reading([&] {
            char buffer[65536];
            for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
                received.append(buffer, static_cast<std::size_t>(n));
        });
        const Ended run = runTool(folder, Launch{{"box", "--frames", "5", "--size", "300x200", option, "ff"}});
        ::close(keeper);
        reading.join();
        ::close(reader);
        EXPECT_EQ(run.exitCode(), 0) << run.err;
        EXPECT_TRUE(std::string(option) == "--out" ? isCompletePng(received) : isCompleteGif(received))
            << received.size();
        const std::map<std::string, std::string> after{{"ff", "fifo"}};
        EXPECT_EQ(describe(folder), after) << listing(describe(folder));
        // The FIFO carries no picture of the standard output, so the summary stays there.
        EXPECT_NE(run.out.find("drawn into ff"), std::string::npos) << run.out;
    }
}

// The frames of a sequence are out of sight until the last one is written: the tool's
// temporary folder beside them, named for the pattern and the process.
std::string unfinishedFolder(const Folder& folder, const std::string& namePattern) {
    DIR* dir = ::opendir(folder.path().c_str());
    std::string found;
    while (dir && found.empty()) {
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        const std::string name = entry->d_name;
        if (name.rfind(namePattern + ".marovelin-render-unfinished-", 0) == 0) found = name;
    }
    if (dir) ::closedir(dir);
    return found;
}

int filesIn(const std::string& path) {
    int n = 0;
    if (DIR* dir = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(dir)) n += entry->d_name[0] != '.';
        ::closedir(dir);
    }
    return n;
}

// Waits (watchdog: a minute) until the export has written a few frames into its temporary folder.
bool waitForFrames(const Folder& folder, const std::string& namePattern, int frames) {
    for (int k = 0; k < 6000; ++k) {
        const std::string staged = unfinishedFolder(folder, namePattern);
        if (!staged.empty() && filesIn(folder / staged) >= frames) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Every handled signal in the middle of a GIF and PNG-sequence export: the tool ends by that
// signal and leaves the folder as it was, the previous GIF byte for byte, no frame of the
// sequence and no temporary.
TEST(RenderOutputs, ASignalDuringAnExportLeavesTheFolderAsItWas) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM}) {
        SCOPED_TRACE(strsignal(signal));
        Folder folder;
        folder.put("keep.gif", previous);
        folder.put("f-0000000.png", previous);
        int out = -1, err = -1;
        const pid_t pid = start(folder,
                                Launch{{"double-box", "--frames", "10000000", "--every", "2", "--size", "400x300",
                                        "--gif", "keep.gif", "--png-pattern", "f-%07d.png"}},
                                &out, &err);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(waitForFrames(folder, "f-%07d.png", 3));
        ::kill(pid, signal);
        const Ended run = finish(pid, out, err);
        EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == signal) << run.status << run.err;
        const std::map<std::string, std::string> expected{{"keep.gif", "file: " + previous},
                                                          {"f-0000000.png", "file: " + previous}};
        EXPECT_EQ(describe(folder), expected) << listing(describe(folder));
    }
}

// SIGKILL cannot be caught: its temporaries stay, named for what they are, until the next export
// to the same targets removes them. A live process's temporaries are left alone.
TEST(RenderOutputs, TheNextExportRemovesWhatAKilledOneLeft) {
    Folder folder;
    folder.put("keep.gif", previous);
    const std::string alive = std::string("keep.gif.marovelin-render-unfinished-") + std::to_string(::getpid()) + "-0";
    folder.put(alive, "a live export's");
    const std::vector<std::string> arguments{"double-box", "--every",       "2",          "--size",  "400x300", "--gif",
                                             "keep.gif",   "--png-pattern", "f-%07d.png", "--frames"};
    std::vector<std::string> endless = arguments;
    endless.push_back("10000000");
    int out = -1, err = -1;
    const pid_t pid = start(folder, Launch{endless}, &out, &err);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(waitForFrames(folder, "f-%07d.png", 3));
    ::kill(pid, SIGKILL);
    const Ended killed = finish(pid, out, err);
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL);
    const auto left = describe(folder);
    const std::string tag = ".marovelin-render-unfinished-" + std::to_string(pid) + "-";
    int temporaries = 0;
    for (const auto& [name, what] : left)
        temporaries += name.find(tag) != std::string::npos && name.find('/') == std::string::npos;
    EXPECT_EQ(temporaries, 2) << listing(left);  // the GIF's file and the sequence's folder
    EXPECT_EQ(left.at("keep.gif"), "file: " + previous);

    std::vector<std::string> short_ = arguments;
    short_.push_back("7");
    const Ended second = runTool(folder, Launch{short_});
    ASSERT_EQ(second.exitCode(), 0) << second.err;
    const std::map<std::string, std::string> expected{{"keep.gif", "gif"},      {alive, "file: a live export's"},
                                                      {"f-0000000.png", "png"}, {"f-0000001.png", "png"},
                                                      {"f-0000002.png", "png"}, {"f-0000003.png", "png"}};
    EXPECT_EQ(describe(folder), expected) << listing(describe(folder));
}

// On a terminal the tool shows its progress on stderr and clears it at the end; --quiet and a
// stderr that is not a terminal show none.
TEST(RenderOutputs, AProgressLineOnATerminalOnly) {
    Folder folder;
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "--quiet" : "on a terminal");
        std::vector<std::string> all{MAROVELIN_RENDER, "box", "--frames", "300", "--size", "300x200", "--out", "p.png"};
        if (quiet) all.push_back("--quiet");
        std::vector<char*> argv;
        argv.reserve(all.size() + 1);
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string& folderPath = folder.path();
        int terminal = -1;
        const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (::chdir(folderPath.c_str()) != 0) ::_exit(127);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);  // the summary elsewhere: only stderr on the terminal
            ::execv(MAROVELIN_RENDER, argv.data());
            ::_exit(127);
        }
        std::string shown;
        char buffer[4096];
        // Read until the terminal closes (EIO once the tool has ended).
        for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, static_cast<std::size_t>(n));
        ::close(terminal);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << shown;
        const std::size_t first = shown.find("\rmarovelin-render: frame 1 of 300 (0%)");
        if (quiet) {
            EXPECT_EQ(shown.find("frame "), std::string::npos) << shown;
        } else {
            EXPECT_NE(first, std::string::npos) << shown;
            // Cleared at the end: the last line drawn is wiped.
            const std::size_t last = shown.rfind("marovelin-render: frame ");
            EXPECT_NE(shown.find("\r\033[K", last), std::string::npos) << shown;
        }
    }
}

}  // namespace
