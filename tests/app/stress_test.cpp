// Hundreds of runs of randomly chosen Demonstrations through the real run protocol on the
// headless runner, with START, STOP, Enter, Esc and scroll-bar messages arriving from the panel's
// side at random moments: before the first frame, while the thread waits for START, in the middle
// of a run, and after a thread has ended by itself. Every run must end soon after STOP and leave
// the run flags idle and no thread behind.
//
// Bounded by work, not by speed: it always does MAROVELIN_STRESS_MIN_RUNS runs (40), then goes
// on until MAROVELIN_STRESS_RUNS runs (600) or MAROVELIN_STRESS_SECONDS seconds (25), whichever
// comes first. A run that hangs is caught by a generous watchdog. MAROVELIN_STRESS_SEED replays
// a seed that a failure names.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/demonstration_table.h"
#include "app/headless_runner.h"
#include "draw/palette.h"
#include "free/two_wave_animation.h"
#include "free/two_wave_frame.h"
#include "raster/display.h"
#include "run/run_flags.h"
#include "run/run_protocol.h"
#include "support/settled_thread_count.h"
#include "support/test_demonstration.h"
#include "test_environment.h"

namespace mv {
namespace {

using test::environmentNumber;
using Clock = std::chrono::steady_clock;

// What a user does during one run.
enum class Scenario {
    stopBeforeFirstFrame,  // STOP (Enter) arrives while the thread is still setting up
    stopWhileWaiting,      // no START: scroll bars, then STOP while a waiting thread waits
    stopAtFrame,           // START, scroll bars on chosen frames, STOP after a chosen frame
    stopAfterTime,         // START and scroll bars at random times, STOP after a random time
    keyStorm,              // Esc and stray commands in bursts, Enter at the end
    endedByItself,         // the thread ends after its last frame; messages, then STOP
    endedWithoutStop,      // the panel's loop ends with no STOP, as when the program is made to quit
};
const char* const scenarioNames[] = {"stop before the first frame", "stop while waiting for START",
                                     "stop after a chosen frame",   "stop after a random time",
                                     "Esc and stray commands",      "thread ended by itself",
                                     "panel ended without STOP"};
constexpr int scenarioCount = 7;

// Not a command of any panel: the stand-in for the toolkit leaving the panel's loop.
constexpr std::uint32_t leaveLoop = 0x7FFF;

struct TimedMessage {
    int delayMicroseconds;  // after the previous message
    platform::DialogMessage message;
};

// Everything one run shares between the test, the panel's thread, the animation thread and the
// user's thread. Reached through a global because a panel procedure has no context pointer.
struct StressRun {
    const run::Demonstration* demo = nullptr;
    Scenario scenario = Scenario::stopAtFrame;
    std::vector<TimedMessage> userScript;                                           // posted by the user's thread
    std::vector<std::pair<int, std::vector<platform::DialogMessage>>> frameScript;  // posted after frame k
    std::atomic<bool> userQuit{false};
    std::thread user;
    std::atomic<bool> stopDelivered{false};
    std::atomic<bool> startBeforeStop{false};
    Clock::time_point stopTime{};
    int lastFrameAtStop = -1;  // -1: STOP came before the first frame was shown
    int expectedFrames = 0;    // a thread that ends by itself: the frames it draws
    std::atomic<int> lastFrame{-1};
};
StressRun* currentRun = nullptr;

// A two-wave run ends by itself after frame 100000; these runs start a little before it, so that
// the end is reached at the cost of a few hundred frames.
std::atomic<int> twoWaveFirstFrame{0};
unsigned twoWaveNearItsEnd(void*) { return free::twoWaveThreadFrom(twoWaveFirstFrame.load()); }

void runUserScript(StressRun* run, run::DialogModel* dialog) {
    for (const TimedMessage& step : run->userScript) {
        const Clock::time_point until = Clock::now() + std::chrono::microseconds(step.delayMicroseconds);
        while (Clock::now() < until) {
            if (run->userQuit.load()) return;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        if (run->userQuit.load()) return;
        dialog->post(step.message);
    }
}

// Every message of a run passes here on its way to the Demonstration's own panel procedure. The
// user's thread lives exactly as long as the open panel: it starts when the panel opens and is
// joined as soon as the panel has ended, so it never posts to a panel that is gone.
bool stressPanel(platform::DialogHost& dialog, const platform::DialogMessage& m) {
    StressRun& run = *currentRun;
    auto& recording = static_cast<run::DialogModel&>(dialog);
    if (m.kind == platform::MessageKind::command && platform::lowWord(m.command) == platform::commandOk &&
        !run.stopDelivered.exchange(true)) {
        run.stopTime = Clock::now();
        run.lastFrameAtStop = run.lastFrame.load();
    }
    if (m.kind == platform::MessageKind::command && platform::lowWord(m.command) == platform::commandCancel &&
        !run.stopDelivered.load()) {
        run.startBeforeStop.store(true);
    }
    if (m.kind == platform::MessageKind::command && m.command == leaveLoop) {
        if (!run.stopDelivered.exchange(true)) {
            run.stopTime = Clock::now();
            run.lastFrameAtStop = run.lastFrame.load();
        }
        recording.endDialog(0);
        run.userQuit.store(true);
        if (run.user.joinable()) run.user.join();
        return true;
    }
    const bool handled = run.demo->panel(dialog, m);
    if (m.kind == platform::MessageKind::init) run.user = std::thread(runUserScript, &run, &recording);
    if (recording.ended() && run.user.joinable()) {
        run.userQuit.store(true);
        run.user.join();
    }
    return handled;
}

void postFrameMessages(int frame, raster::Canvas&, run::DialogModel& panel, void* context) {
    auto& run = *static_cast<StressRun*>(context);
    run.lastFrame.store(frame, std::memory_order_relaxed);
    for (const auto& [at, messages] : run.frameScript) {
        if (at != frame) continue;
        for (const platform::DialogMessage& m : messages) panel.post(m);
    }
}

// Aborts the whole test, with what was running, when a run does not end: a hang must fail
// rather than wait for the suite's time-out.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void arm(std::chrono::seconds limit, std::string what) {
        std::lock_guard<std::mutex> lock(mutex_);
        deadline_ = Clock::now() + limit;
        what_ = std::move(what);
        armed_ = true;
        changed_.notify_all();
    }
    void disarm() {
        std::lock_guard<std::mutex> lock(mutex_);
        armed_ = false;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            if (!armed_) {
                changed_.wait(lock);
                continue;
            }
            if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
                Clock::now() >= deadline_) {
                std::fprintf(stderr, "stress run hangs: %s\n", what_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point deadline_{};
    std::string what_;
    bool armed_ = false;
    bool done_ = false;
    std::thread thread_;  // last: starts once the rest is in place
};

class ScriptMaker {
public:
    explicit ScriptMaker(std::uint64_t seed) : random_(seed) {}

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    // A scroll message to one of the Demonstration's bars, now and then one no real bar sends.
    platform::DialogMessage scroll(const run::Demonstration& demo) {
        const run::ParameterField& field = demo.fields[pick(static_cast<int>(demo.fields.size()))];
        const int bar = pick(20) == 0 ? between(0, 2000) : field.barId;
        const int code = pick(10) == 0 ? between(-2, 12) : between(platform::scrollLineUp, platform::scrollEnd);
        const int position = pick(8) == 0 ? between(-32768, 32767) : between(-5, 210);
        return platform::scrollMessage(field.scrollKind, bar, code, position);
    }
    std::vector<platform::DialogMessage> scrollBurst(const run::Demonstration& demo, int most) {
        std::vector<platform::DialogMessage> burst(static_cast<std::size_t>(between(1, most)));
        for (platform::DialogMessage& m : burst) m = scroll(demo);
        return burst;
    }
    platform::DialogMessage strayCommand() {
        switch (pick(4)) {
        case 0: return platform::commandMessage(static_cast<std::uint32_t>(between(3, 0xFFFF)));
        case 1: return platform::commandMessage(0);
        default: return platform::commandMessage(platform::commandCancel);
        }
    }

    void make(StressRun& run, app::HeadlessRun& headless, const run::Demonstration& demo, Scenario scenario) {
        run.demo = &demo;
        run.scenario = scenario;
        headless.stopAfterFrame = -1;  // STOP comes from the script
        headless.startAfterFirstFrame = pick(2) == 0;
        const platform::DialogMessage stop = platform::commandMessage(platform::commandOk);
        const platform::DialogMessage start = platform::commandMessage(platform::commandCancel);
        switch (scenario) {
        case Scenario::stopBeforeFirstFrame:
            for (const platform::DialogMessage& m : scrollBurst(demo, 6)) run.userScript.push_back({0, m});
            run.userScript.push_back({between(0, 300), stop});
            break;
        case Scenario::stopWhileWaiting:
            headless.startAfterFirstFrame = false;
            for (int k = between(0, 20); k > 0; --k) run.userScript.push_back({between(0, 1000), scroll(demo)});
            run.userScript.push_back({between(1000, 20000), stop});
            break;
        case Scenario::stopAtFrame: {
            headless.startAfterFirstFrame = true;
            const int last = between(0, 40);
            for (int k = between(0, 6); k > 0; --k) run.frameScript.push_back({between(0, last), scrollBurst(demo, 8)});
            if (pick(2)) {
                headless.stopAfterFrame = last;  // the runner's STOP, which holds the frame until it is taken
            } else {
                run.frameScript.push_back({last, {stop}});
            }
            break;
        }
        case Scenario::stopAfterTime:
            run.userScript.push_back({between(0, 3000), start});
            for (int k = between(0, 30); k > 0; --k) run.userScript.push_back({between(0, 800), scroll(demo)});
            run.userScript.push_back({between(0, 15000), stop});
            break;
        case Scenario::keyStorm:
            for (int k = between(1, 30); k > 0; --k) {
                run.userScript.push_back({between(0, 400), pick(3) ? strayCommand() : scroll(demo)});
            }
            run.frameScript.push_back({between(0, 5), {start, start}});
            run.userScript.push_back({between(0, 5000), stop});
            break;
        case Scenario::endedWithoutStop:
            run.userScript.push_back({between(0, 2000), start});
            for (int k = between(0, 10); k > 0; --k) run.userScript.push_back({between(0, 800), scroll(demo)});
            run.userScript.push_back({between(0, 10000), platform::commandMessage(leaveLoop)});
            break;
        case Scenario::endedByItself: {
            // Messages on the way and after the last frame, which reach a panel whose thread
            // has ended; the runner's STOP, given once the thread is gone, closes it.
            const int frames = between(1, 300);
            twoWaveFirstFrame.store(free::twoWaveLastFrame + 1 - frames);
            run.expectedFrames = frames;
            for (int k = between(0, 4); k > 0; --k)
                run.frameScript.push_back({between(0, frames - 1), scrollBurst(demo, 6)});
            run.frameScript.push_back({frames - 1, scrollBurst(demo, 10)});
            run.frameScript.back().second.push_back(start);
            break;
        }
        }
    }

private:
    std::mt19937_64 random_;
};

Scenario nonEndingScenario(ScriptMaker& maker) {
    const int k = maker.pick(scenarioCount - 1);
    return k == static_cast<int>(Scenario::endedByItself) ? Scenario::endedWithoutStop : static_cast<Scenario>(k);
}

TEST(Stress, RandomRunsEndPromptlyAndLeaveTheFlagsIdle) {
    const std::vector<const run::Demonstration*> demos = test::programDemonstrations();
    const run::Demonstration* const twoWaves = app::findDemonstrationByName("two-waves");
    ASSERT_FALSE(demos.empty());

    const std::uint64_t seed = environmentNumber("MAROVELIN_STRESS_SEED", 977);
    const int runs = static_cast<int>(environmentNumber("MAROVELIN_STRESS_RUNS", 600));
    const int leastRuns = std::min(runs, static_cast<int>(environmentNumber("MAROVELIN_STRESS_MIN_RUNS", 40)));
    const auto budget = std::chrono::seconds(environmentNumber("MAROVELIN_STRESS_SECONDS", 25));

    if (!draw::paletteExists()) draw::createPalette();
    raster::Canvas canvas(1024, 768);
    Watchdog watchdog;
    ScriptMaker maker(seed);
    const Clock::time_point begin = Clock::now();
    int threadsBefore = -1;
    int done = 0;
    int perScenario[scenarioCount] = {};
    int stopsBeforeFirstFrame = 0, stopsWhileWaiting = 0;
    double slowestStopMs = 0;

    for (int k = 0; k < runs && (k < leastRuns || Clock::now() - begin < budget); ++k) {
        const run::Demonstration* demo = demos[static_cast<std::size_t>(maker.pick(static_cast<int>(demos.size())))];
        // The two-wave thread is the one that can end by itself.
        const Scenario scenario =
            demo == twoWaves && maker.pick(2) == 0 ? Scenario::endedByItself : nonEndingScenario(maker);
        StressRun run;
        app::HeadlessRun headless;
        maker.make(run, headless, *demo, scenario);
        run::Demonstration wrapped = *demo;
        wrapped.panel = stressPanel;
        if (scenario == Scenario::endedByItself) wrapped.entry.routine = twoWaveNearItsEnd;
        headless.onFrame = postFrameMessages;
        headless.context = &run;
        currentRun = &run;

        const std::string what = "seed " + std::to_string(seed) + ", run " + std::to_string(k) + ", " +
                                 demo->renderName + ", " + scenarioNames[static_cast<int>(scenario)];
        // A run takes well under a second even under a sanitizer on a busy machine; only a
        // hang comes near this.
        watchdog.arm(std::chrono::seconds(120), what);
        const run::AnimationThreadCounts threadsAtStart = run::animationThreadCounts();
        const app::HeadlessResult result = app::runHeadless(wrapped, canvas, headless);
        const run::AnimationThreadCounts threadsAtEnd = run::animationThreadCounts();
        const Clock::time_point ended = Clock::now();
        watchdog.disarm();
        currentRun = nullptr;

        SCOPED_TRACE(what);
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_TRUE(run.stopDelivered.load());
        ASSERT_FALSE(run.user.joinable());
        const double stopMs = std::chrono::duration<double, std::milli>(ended - run.stopTime).count();
        slowestStopMs = std::max(slowestStopMs, stopMs);  // reported, not judged: it measures the machine
        // Exactly one animation thread per run, and it has finished before the run returns.
        EXPECT_EQ(threadsAtEnd.started, threadsAtStart.started + 1);
        EXPECT_EQ(threadsAtEnd.ended, threadsAtEnd.started);
        EXPECT_GE(result.framesShown, 1);  // every thread draws its first frame before it looks at STOP
        if (demo->entry.waitsForStart && !run.startBeforeStop.load()) {
            // Bars moved before START redraw frame 0; the time never moves on.
            EXPECT_EQ(result.lastSceneFrame, 0) << "a thread that never had START went past its first frame";
        }
        if (scenario == Scenario::endedByItself) {
            EXPECT_TRUE(result.threadEndedItself);
            EXPECT_EQ(result.framesShown, run.expectedFrames);
        }
        // The idle state of the run flags.
        EXPECT_FALSE(run::isSet(run::RunFlags.stopRequested));
        EXPECT_EQ(run::RunFlags.startEvent.load(), nullptr);
        EXPECT_FALSE(run::RunFlags.runThread.joinable());
        if (demo->entry.waitsForStart) {
            EXPECT_FALSE(run::isSet(run::RunFlags.awaitingStart));
        }
        // The first run has let the toolkit start whatever threads it keeps; after that none is
        // added. (The toolkit may let an idle worker of its own end, so fewer is fine.) Both
        // counts wait for the run's joined threads to leave the kernel's list.
        if (threadsBefore < 0) threadsBefore = test::settledThreadCount();
        EXPECT_LE(test::threadCountSettledTo(threadsBefore), threadsBefore) << "a thread was left behind";
        if (::testing::Test::HasFailure()) break;
        ++done;
        ++perScenario[static_cast<int>(scenario)];
        if (run.lastFrameAtStop < 0) ++stopsBeforeFirstFrame;
        if (demo->entry.waitsForStart && !run.startBeforeStop.load() && run.lastFrameAtStop == 0) ++stopsWhileWaiting;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::printf("stress: %d runs in %.1f s (seed %llu), slowest end after STOP %.1f ms\n", done, seconds,
                static_cast<unsigned long long>(seed), slowestStopMs);
    for (int s = 0; s < scenarioCount; ++s) std::printf("  %-30s %d\n", scenarioNames[s], perScenario[s]);
    std::printf("  STOP delivered before the first frame: %d; to a thread waiting for START: %d\n",
                stopsBeforeFirstFrame, stopsWhileWaiting);
    RecordProperty("runs", done);
    EXPECT_GE(done, leastRuns);
}

// The thread check itself: a thread that is still there is counted however long one waits,
// and threads that have been joined never are, however many.
TEST(ThreadCensus, AThreadLeftBehindIsCountedAndJoinedOnesAreNot) {
    // The first thread may bring a helper of its own (the thread sanitizer starts one), which
    // then stays: the baseline is taken after it.
    std::thread([] {}).join();
    const int before = test::settledThreadCount();
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    std::thread parked([&] {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [&] { return release; });
    });
    EXPECT_EQ(test::settledThreadCount(), before + 1);
    EXPECT_EQ(test::threadCountSettledTo(before, 50), before + 1);
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();
    parked.join();

    int caughtOnTheWayOut = 0;
    for (int k = 0; k < 2000; ++k) {
        std::thread([] {}).join();
        caughtOnTheWayOut += test::listedThreadCount() > before;
        ASSERT_EQ(test::threadCountSettledTo(before), before) << "join " << k;
    }
    std::printf("a single count caught a joined thread %d times in 2000\n", caughtOnTheWayOut);
}

}  // namespace
}  // namespace mv
