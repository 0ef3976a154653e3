#include "interrupt_cleanup.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

namespace mv {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<int, std::pair<std::string, bool>> files;  // path, whether a folder
    int nextId = 0;
};

// Never destroyed: a signal may still come while the program's statics are being destroyed.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

constexpr int handled[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM};

sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : handled) sigaddset(&set, s);
    return set;
}

[[noreturn]] void waitForInterruption(sigset_t set) {
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    Registry& r = registry();
    // Held until the process ends: no file is created or renamed after this point.
    r.mutex.lock();
    for (const auto& entry : r.files) {
        if (entry.second.second) {
            (void)removeFolderOfFiles(entry.second.first);
        } else {
            (void)::unlink(entry.second.first.c_str());
        }
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    (void)::sigaction(signal, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    (void)pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    (void)::raise(signal);
    // Not reached while the signal's action is to end the process.
    ::_exit(128 + signal);
}

}  // namespace

void installInterruptCleanup() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    sigset_t set = handledSignals();
    // A signal ignored by whoever started us (nohup) stays ignored.
    for (int s : handled) {
        struct sigaction previous {};
        if (::sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) sigdelset(&set, s);
    }
    (void)registry();
    // SIGPIPE blocked (or ignored) in every thread: a write to a pipe nobody reads any more fails
    // with EPIPE, which the writer reports; a SIGPIPE sent to the process is taken below.
    sigset_t blocked = set;
    sigaddset(&blocked, SIGPIPE);
    (void)pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    bool any = false;
    for (int s : handled) any = any || sigismember(&set, s) == 1;
    if (!any) return;
    std::thread(waitForInterruption, set).detach();
}

std::unique_lock<std::mutex> holdOffInterruption() { return std::unique_lock<std::mutex>(registry().mutex); }

int registerUnfinishedFile(const std::string& path, bool folder) {
    Registry& r = registry();
    const int id = r.nextId++;
    r.files.emplace(id, std::make_pair(path, folder));
    return id;
}

bool removeFolderOfFiles(const std::string& path) {
    if (DIR* dir = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            std::string file = path;
            file += '/';
            file += name;
            (void)::unlink(file.c_str());
        }
        ::closedir(dir);
    }
    return ::rmdir(path.c_str()) == 0;
}

void releaseUnfinishedFile(int id) { registry().files.erase(id); }

}  // namespace mv
