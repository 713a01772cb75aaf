/*
 * Checks what happens when handlers change, clear or destroy the list that is calling them. A
 * raise works on a snapshot of the handlers, yet still skips those removed or cleared in the
 * meantime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/HandlerList.h"

namespace {

using Base::HandlerList;

TEST(HandlerListTest, ChangesDuringARaiseCountFromTheNextOneAndARemovedHandlerIsNotCalledAgain) {
    HandlerList<int> list;
    std::vector<std::string> calls;
    // Captured by reference, because the id is known only after the first handler has been added;
    // it is read when the raise runs.
    int third = 0;
    list.Add([&](int n) {
        calls.push_back("first " + std::to_string(n));
        list.Remove(third);  // a later one: skipped at once
        list.Add([&](int m) { calls.push_back("added " + std::to_string(m)); });  // from the next raise
    });
    int second = 0;
    second = list.Add([&](int n) {
        calls.push_back("second " + std::to_string(n));
        list.Remove(second);  // itself, while running
    });
    third = list.Add([&](int n) { calls.push_back("third " + std::to_string(n)); });

    list.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    calls.clear();
    // The first handler removes an id that is already gone, which does nothing, and adds one more
    // handler. That one waits for a third raise, so "added 2" appears once.
    list.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
}

TEST(HandlerListTest, AHandlerMayDestroyTheListAndARemoverOutlivesIt) {
    auto list = std::make_optional<HandlerList<>>();
    int after = 0;
    list->Add([&] { list.reset(); });
    list->Add([&] { ++after; });  // the raise's snapshot still calls it
    const auto remover = list->Remover(list->Add([] {}));
    list->Raise();
    EXPECT_FALSE(list.has_value());
    EXPECT_EQ(after, 1);
    remover();  // the list is gone: nothing to do, nothing read
}

TEST(HandlerListTest, ClearDuringARaiseStopsTheRest) {
    HandlerList<> list;
    int calls = 0;
    list.Add([&] {
        ++calls;
        list.Clear();
    });
    // Unlike destroying the list, clearing it keeps this waiting handler from being called.
    list.Add([&] { ++calls; });
    list.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(list.Empty());
}

}  // namespace
