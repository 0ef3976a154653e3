// The export's pool: frames encoded on several threads come out in order, each encoding sees its
// own frame and the one before it intact, and a failure anywhere stops the pool with its reason.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ordered_frame_pool.h"

namespace mv {
namespace {

constexpr int frameWords = 64;
constexpr std::size_t frameBytes = frameWords * sizeof(std::uint32_t);

// A frame's pixels all hold its number, so a slot reused too early shows another number.
void fill(OrderedFramePool::Slot& slot) { slot.pixels.assign(frameWords, static_cast<std::uint32_t>(slot.index)); }

// Encoding takes a random amount of work so that workers overtake each other. Work, not yields:
// beside busy programs each yield hands the core away for a whole time slice, and the test
// would take minutes.
void jitter(int index) {
    thread_local std::minstd_rand random(
        static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())));
    const int spins = (static_cast<int>(random() % 200) + (index % 7 == 0 ? 2000 : 0)) * 64;
    std::uint32_t x = static_cast<std::uint32_t>(index);
    for (int k = 0; k < spins; ++k) x = x * 1664525u + 1013904223u;
    volatile std::uint32_t sink = x;
    (void)sink;
}

TEST(OrderedFramePool, FramesAreWrittenInOrderAndEachEncodingSeesItsFrameAndTheOneBefore) {
    struct Case {
        int workers;
        std::size_t memoryBudget;  // in frames of frameWords words
    } cases[] = {{1, 1000}, {4, 1000}, {7, 3}, {16, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.workers << " workers, budget " << c.memoryBudget);
        const int frames = 300;
        std::atomic<int> badEncodings{0};
        std::vector<int> writtenOrder;
        std::vector<std::uint8_t> writtenBytes;
        OrderedFramePool pool(
            c.workers, frameBytes,
            [&](int worker, OrderedFramePool::Slot& slot, const OrderedFramePool::Slot* previous) {
                jitter(slot.index);
                const bool ownFrame = slot.pixels == std::vector<std::uint32_t>(frameWords, slot.index);
                const bool frameBefore =
                    slot.index == 0 ? previous == nullptr
                                    : previous && previous->index == slot.index - 1 &&
                                          previous->pixels == std::vector<std::uint32_t>(frameWords, slot.index - 1);
                if (!ownFrame || !frameBefore || worker < 0 || worker >= c.workers) ++badEncodings;
                slot.encoded[0].assign(1, static_cast<std::uint8_t>(slot.index));
                return std::string();
            },
            [&](OrderedFramePool::Slot& slot) {
                writtenOrder.push_back(slot.index);
                writtenBytes.push_back(slot.encoded[0].at(0));
                return std::string();
            },
            c.memoryBudget * frameBytes);
        EXPECT_GE(pool.slotCount(), 3);
        EXPECT_LE(static_cast<std::size_t>(pool.slotCount()), std::max<std::size_t>(3, c.memoryBudget));
        for (int f = 0; f < frames; ++f) {
            OrderedFramePool::Slot* slot = pool.acquire();
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->index, f);
            fill(*slot);
            pool.submit(slot);
        }
        ASSERT_TRUE(pool.finish()) << pool.error();
        // A finished pool has no threads left to write another frame.
        EXPECT_EQ(pool.acquire(), nullptr);
        EXPECT_EQ(pool.framesWritten(), frames);
        EXPECT_EQ(badEncodings.load(), 0);
        ASSERT_EQ(writtenOrder.size(), static_cast<std::size_t>(frames));
        for (int f = 0; f < frames; ++f) {
            EXPECT_EQ(writtenOrder[f], f);
            EXPECT_EQ(writtenBytes[f], static_cast<std::uint8_t>(f));
        }
    }
}

TEST(OrderedFramePool, TheFirstFailureStopsThePoolWithItsReason) {
    struct Case {
        bool inEncoding;  // else in writing
        int failingFrame;
    } cases[] = {{true, 0}, {true, 37}, {false, 0}, {false, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.inEncoding ? "encoding" : "writing") << " frame " << c.failingFrame);
        std::vector<int> written;
        // Set once finish has returned: a worker or the writer still at work then counts itself.
        std::atomic<bool> finished{false};
        std::atomic<int> lateCalls{0};
        OrderedFramePool pool(
            4, frameBytes,
            [&](int, OrderedFramePool::Slot& slot, const OrderedFramePool::Slot*) {
                jitter(slot.index);
                if (finished.load()) ++lateCalls;
                return c.inEncoding && slot.index == c.failingFrame ? std::string("encoding failed") : std::string();
            },
            [&](OrderedFramePool::Slot& slot) {
                if (!c.inEncoding && slot.index == c.failingFrame) return std::string("writing failed");
                written.push_back(slot.index);
                if (finished.load()) ++lateCalls;
                return std::string();
            });
        // The producer is told to stop: it never waits for ever on a pool that has failed.
        int submitted = 0;
        for (; submitted < 100000; ++submitted) {
            OrderedFramePool::Slot* slot = pool.acquire();
            if (!slot) break;
            fill(*slot);
            pool.submit(slot);
        }
        EXPECT_LT(submitted, 100000);
        EXPECT_FALSE(pool.finish());
        finished = true;
        EXPECT_EQ(pool.error(), c.inEncoding ? "encoding failed" : "writing failed");
        // Nothing at or after the failing frame is written; what is written is in order.
        EXPECT_LE(static_cast<int>(written.size()), c.failingFrame);
        for (std::size_t k = 0; k < written.size(); ++k) EXPECT_EQ(written[k], static_cast<int>(k));
        EXPECT_EQ(pool.framesWritten(), static_cast<int>(written.size()));
        EXPECT_EQ(lateCalls.load(), 0);
    }
}

TEST(OrderedFramePool, DestructionWithoutFinishWaitsForEveryThread) {
    // Dropped in the middle of an export (the run was stopped, or an error left early): frames
    // are still being encoded and written when the pool goes.
    for (const int frames : {1, 5, 60}) {
        SCOPED_TRACE(testing::Message() << frames << " frames submitted");
        std::vector<int> written;
        std::atomic<bool> destroyed{false};
        std::atomic<int> lateCalls{0};
        auto pool = std::make_unique<OrderedFramePool>(
            4, frameBytes,
            [&](int, OrderedFramePool::Slot& slot, const OrderedFramePool::Slot*) {
                jitter(slot.index);
                if (destroyed.load()) ++lateCalls;
                return std::string();
            },
            [&](OrderedFramePool::Slot& slot) {
                jitter(slot.index);
                written.push_back(slot.index);
                if (destroyed.load()) ++lateCalls;
                return std::string();
            });
        for (int f = 0; f < frames; ++f) {
            OrderedFramePool::Slot* slot = pool->acquire();
            ASSERT_NE(slot, nullptr);
            fill(*slot);
            pool->submit(slot);
        }
        pool.reset();
        destroyed = true;
        EXPECT_EQ(lateCalls.load(), 0);
        // What was written before the pool went is the frames from the first, in order.
        EXPECT_LE(static_cast<int>(written.size()), frames);
        for (std::size_t k = 0; k < written.size(); ++k) EXPECT_EQ(written[k], static_cast<int>(k));
    }
}

// A failure elsewhere while the writer is still writing the frame before it: finish returns
// only once that write is over, so the caller may look at what was written (or take it down).
TEST(OrderedFramePool, AfterAFailureFinishWaitsForTheFrameBeingWritten) {
    std::vector<int> written;
    std::atomic<bool> writingFrame0{false}, encodingFailed{false};
    OrderedFramePool pool(
        2, frameBytes,
        [&](int, OrderedFramePool::Slot& slot, const OrderedFramePool::Slot*) {
            if (slot.index != 1) return std::string();
            while (!writingFrame0) std::this_thread::yield();
            encodingFailed = true;
            return std::string("encoding failed");
        },
        [&](OrderedFramePool::Slot& slot) {
            // Frame 0 is being written while frame 1's encoding fails, and takes its time.
            writingFrame0 = true;
            while (!encodingFailed) std::this_thread::yield();
            for (int k = 0; k < 1000; ++k) std::this_thread::yield();
            written.push_back(slot.index);
            return std::string();
        });
    for (int f = 0; f < 2; ++f) {
        OrderedFramePool::Slot* slot = pool.acquire();
        ASSERT_NE(slot, nullptr);
        fill(*slot);
        pool.submit(slot);
    }
    EXPECT_FALSE(pool.finish());
    EXPECT_EQ(written, std::vector<int>{0});
    EXPECT_EQ(pool.framesWritten(), 1);
}

}  // namespace
}  // namespace mv
