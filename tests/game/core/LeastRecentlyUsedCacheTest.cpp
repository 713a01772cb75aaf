/*
 * Runs the cache through short scripts of sets, lookups and clears and compares what it evicts,
 * and in which order, with a written list. The table test replays its scripts on a fresh cache and
 * records evictions through CallbackRemove. The other tests cover a long run at capacity 1,
 * refused capacities and a cache with no callback. Both a set and a successful lookup make a key
 * the most recent, so the order of steps in a script decides the result.
 */
#include "game/core/utils/LeastRecentlyUsedCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cache = LeastRecentlyUsedCache<int, std::string>;

/// One step on a cache: "s" sets key to value, "g" looks key up (a use), "c" clears.
struct Op {
    char kind;
    int key = 0;
    std::string value;
};

// A script with its expected outcome. The evicted pairs carry the value held at eviction: where
// key 2 is set to "two" and then to "deux", the callback must report "deux".
struct Case {
    const char* name;
    int capacity;
    std::vector<Op> ops;
    std::vector<std::pair<int, std::string>> evicted;  // in order
    std::vector<int> present;
    std::vector<int> absent;
};

TEST(LeastRecentlyUsedCacheTest, EvictsTheEntryUsedLeastRecently) {
    // In the last case, sets of 1, 2, 3 and lookups of 1 and 2 leave the order 2, 1, 3 from newest
    // to oldest. Setting 4 therefore evicts 3, and setting 5 evicts 1. In the clear case, 1 and 2
    // vanish without being listed: Clear does not report entries as evictions.
    const Case cases[] = {
        {"a lookup counts as a use",
         2,
         {{'s', 1, "one"}, {'s', 2, "two"}, {'g', 1}, {'s', 3, "three"}},
         {{2, "two"}},
         {1, 3},
         {2}},
        {"capacity 1: each new key evicts the one before",
         1,
         {{'s', 1, "one"}, {'s', 2, "two"}, {'g', 2}, {'s', 2, "deux"}, {'s', 3, "three"}, {'s', 4, "four"}},
         {{1, "one"}, {2, "deux"}, {3, "three"}},
         {4},
         {1, 2, 3}},
        {"capacity 1: a present key is set again without eviction",
         1,
         {{'s', 7, "a"}, {'s', 7, "b"}, {'g', 7}, {'s', 7, "c"}},
         {},
         {7},
         {}},
        {"setting a present key makes it most recent",
         3,
         {{'s', 1, "one"}, {'s', 2, "two"}, {'s', 3, "three"}, {'s', 1, "uno"}, {'s', 4, "four"}},
         {{2, "two"}},
         {1, 3, 4},
         {2}},
        {"after a clear the oldest of the new entries goes first",
         2,
         {{'s', 1, "one"}, {'s', 2, "two"}, {'c'}, {'s', 3, "three"}, {'s', 4, "four"}, {'s', 5, "five"}},
         {{3, "three"}},
         {4, 5},
         {1, 2, 3}},
        {"the tail moves up as the tail is used",
         3,
         {{'s', 1, "one"},
          {'s', 2, "two"},
          {'s', 3, "three"},
          {'g', 1},
          {'g', 2},
          {'s', 4, "four"},
          {'s', 5, "five"}},
         {{3, "three"}, {1, "one"}},
         {2, 4, 5},
         {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cache cache(c.capacity);
        std::vector<std::pair<int, std::string>> evicted;
        cache.CallbackRemove = [&](const int& key, const std::string& value) {
            evicted.emplace_back(key, value);
        };
        std::string value;
        for (const Op& op : c.ops) {
            if (op.kind == 's')
                cache.Set(op.key, op.value);
            else if (op.kind == 'g')
                EXPECT_TRUE(cache.TryGetValue(op.key, value));
            else
                cache.Clear();
            // Checked after each step and not just at the end, so a cache that overfills for a
            // moment fails too.
            EXPECT_LE(cache.Count(), c.capacity);
        }
        EXPECT_EQ(evicted, c.evicted);
        EXPECT_EQ(cache.Count(), static_cast<int>(c.present.size()));
        for (int key : c.absent) {
            // A leftover value shows that a failed lookup resets its output to an empty string
            // instead of leaving it alone.
            value = "stale";
            EXPECT_FALSE(cache.TryGetValue(key, value)) << key;
            EXPECT_EQ(value, "");
        }
        for (int key : c.present)
            EXPECT_TRUE(cache.TryGetValue(key, value)) << key;
    }
}

TEST(LeastRecentlyUsedCacheTest, ASingleEntryCacheStaysSoundThroughManyEvictions) {
    // Evicting the only entry must leave no end of the list behind pointing at the freed node.
    LeastRecentlyUsedCache<int, std::shared_ptr<int>> cache(1);
    // Watches the first value without owning it. The other owners, value and got, end with their
    // loop pass, so after the loop only the cache could still keep it alive.
    std::weak_ptr<int> first;
    for (int i = 0; i < 1000; ++i) {
        auto value = std::make_shared<int>(i);
        if (i == 0)
            first = value;
        cache.Set(i, value);
        std::shared_ptr<int> got;
        ASSERT_TRUE(cache.TryGetValue(i, got));
        EXPECT_EQ(*got, i);
        // The key of the pass before has just been evicted; in the first pass this asks for -1,
        // which was never set. The 1000 sets make 999 evictions in total.
        EXPECT_FALSE(cache.TryGetValue(i - 1, got));
    }
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_TRUE(first.expired());  // evicted values are not kept anywhere
}

TEST(LeastRecentlyUsedCacheTest, ACapacityOfZeroOrLessIsRefused) {
    for (int capacity : {0, -1}) {
        try {
            Cache cache(capacity);
            // Reached only when the constructor accepts the capacity.
            ADD_FAILURE() << capacity;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "capacity: Capacity should be greater than zero");
        }
    }
}

TEST(LeastRecentlyUsedCacheTest, WorksWithoutAnEvictionCallback) {
    Cache cache(1);
    cache.Set(1, "one");
    // Evicts key 1 while CallbackRemove is unset, so the cache has to skip the call.
    cache.Set(2, "two");
    std::string value;
    EXPECT_TRUE(cache.TryGetValue(2, value));
    EXPECT_EQ(value, "two");
}

}  // namespace
