#include "interrupt_cleanup.h"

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
    std::map<int, std::string> files;
    int nextId = 0;
};

// Never destroyed: a signal may still come while the program's statics are being destroyed.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

[[noreturn]] void waitForInterruption(sigset_t set) {
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    Registry& r = registry();
    // Held until the process ends: no file is created or renamed after this point.
    r.mutex.lock();
    for (const auto& entry : r.files) (void)::unlink(entry.second.c_str());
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
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (::sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) sigdelset(&set, s);
    }
    (void)registry();
    bool any = false;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) any = any || sigismember(&set, s) == 1;
    if (!any) return;
    (void)pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(waitForInterruption, set).detach();
}

std::unique_lock<std::mutex> holdOffInterruption() { return std::unique_lock<std::mutex>(registry().mutex); }

int registerUnfinishedFile(const std::string& path) {
    Registry& r = registry();
    const int id = r.nextId++;
    r.files.emplace(id, path);
    return id;
}

void releaseUnfinishedFile(int id) { registry().files.erase(id); }

}  // namespace mv
