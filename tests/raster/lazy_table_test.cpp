// The rasterizers' tables filled on first use: each slot filled once, the first time it is asked
// for, and what the filling wrote seen by every drawing thread; a picture's own table filled
// anew after it is cleared.
#include "raster/lazy_table.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace mv::raster {
namespace {

constexpr std::size_t slots = 64;

struct Squares {
    long long value[slots];
    int fills[slots];
};

TEST(LazyTable, EachSlotIsFilledOnceAndSeenFilledByEveryThread) {
    LazyTable<Squares, slots, TableSharing::threads> table;
    std::atomic<int> fills{0}, wrong{0};
    const auto ask = [&](std::size_t slot) {
        const Squares& s = table.at(slot, [&](Squares& c) {
            ++c.fills[slot];
            fills.fetch_add(1, std::memory_order_relaxed);
            c.value[slot] = static_cast<long long>(slot) * static_cast<long long>(slot) + 1;
        });
        if (s.value[slot] != static_cast<long long>(slot) * static_cast<long long>(slot) + 1) ++wrong;
    };
    std::vector<std::thread> threads;
    threads.reserve(8);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Every thread asks for every slot many times, in its own order, so that first asks meet.
            for (int round = 0; round < 50; ++round)
                for (std::size_t k = 0; k < slots; ++k) ask((k * 7 + static_cast<std::size_t>(t) * 13 + round) % slots);
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(fills.load(), static_cast<int>(slots));
    EXPECT_EQ(wrong.load(), 0);
    for (std::size_t k = 0; k < slots; ++k) EXPECT_EQ(table.contents().fills[k], 1) << k;
}

TEST(LazyTable, APicturesTableIsFilledAnewAfterItIsCleared) {
    LazyTable<Squares, slots, TableSharing::owner> table;
    int fills = 0;
    const auto ask = [&](std::size_t slot, long long value) {
        return table
            .at(slot,
                [&](Squares& c) {
                    ++fills;
                    c.value[slot] = value;
                })
            .value[slot];
    };
    EXPECT_EQ(ask(3, 10), 10);
    EXPECT_EQ(ask(3, 20), 10);  // filled once: the second fill does not run
    EXPECT_EQ(ask(4, 30), 30);
    EXPECT_EQ(fills, 2);
    table.clear();
    EXPECT_EQ(ask(3, 40), 40);
    EXPECT_EQ(ask(4, 50), 50);
    EXPECT_EQ(fills, 4);
}

}  // namespace
}  // namespace mv::raster
