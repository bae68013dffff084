// The open-addressing table under the name and pointer indexes: values filed under colliding hashes
// stay findable while others around them come and go (removal moves later values back), and a
// random mix of inserts and erases agrees with a reference map.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/vcl/FlatHashTable.h"

namespace {
auto Is(int Value)
{
    return [Value](int V) { return V == Value; };
}
} // namespace

TEST(FlatHashTable, CollidingValuesSurviveErasesAroundThem)
{
    TFlatHashTable<int> t;
    // Eight values make a table of 16 slots: 1, 17 and 33 share home slot 1, 2 and 18 land in the
    // run they make, and 15 and 31 share slot 15, so 31 wraps around to slot 0.
    const size_t hashes[] = {1, 17, 33, 2, 18, 7, 15, 31};
    for (int i = 0; i < 8; ++i)
        t.Insert(hashes[i], i);
    for (int erased : {0, 3, 5}) {
        ASSERT_TRUE(t.Erase(hashes[erased], Is(erased)));
        EXPECT_FALSE(t.Find(hashes[erased], Is(erased)));
        EXPECT_FALSE(t.Erase(hashes[erased], Is(erased)));
    }
    for (int i : {1, 2, 4, 6, 7}) {
        const int* found = t.Find(hashes[i], Is(i));
        ASSERT_TRUE(found) << "value " << i;
        EXPECT_EQ(*found, i);
    }
    EXPECT_EQ(t.Size(), 5u);
    EXPECT_FALSE(t.Find(0, Is(0))) << "hash 0 is filed as 1 but the value is not there";
}

TEST(FlatHashTable, RandomInsertsAndErasesAgreeWithAMap)
{
    std::mt19937 rng(7);
    TFlatHashTable<int> t;
    std::map<int, size_t> reference; // value -> hash
    for (int step = 0; step < 20000; ++step) {
        const int v = int(rng() % 3000);
        const size_t h = rng() % 64; // few hashes: long probe runs
        if (auto it = reference.find(v); it != reference.end()) {
            ASSERT_TRUE(t.Erase(it->second, Is(v))) << "step " << step;
            reference.erase(it);
        } else {
            t.Insert(h, v);
            reference[v] = h;
        }
    }
    EXPECT_EQ(t.Size(), reference.size());
    for (auto [v, h] : reference)
        ASSERT_TRUE(t.Find(h, Is(v))) << "value " << v;
    size_t visited = 0;
    t.ForEach([&](int v) { visited += reference.count(v); });
    EXPECT_EQ(visited, reference.size());
}
