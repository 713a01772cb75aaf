/*
 * Checks change notification for objects with named properties, for single values and for lists.
 * Handlers are attached through Subscribe calls that return a Subscription, and they record what
 * they hear in a local that is compared at the end. A change that leaves the value equal to the
 * current one must stay silent, and the setters report through their result whether anything
 * changed. Several tests also dispose of, add or outlive subscriptions, some of them while a
 * notification is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mvvm/ObservableList.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/mvvm/ObservableProperty.h"

namespace Mvvm {
namespace {

class Record : public ObservableObject {
public:
    int Count() const { return count_; }
    // Set compares the new value with the field, and only on a difference stores it, raises the
    // given name and returns true.
    bool SetCount(int value) { return Set(count_, value, "Count"); }
    bool SetName(std::string value) { return Set(name_, std::move(value), "Name"); }
    void Touch() { RaisePropertyChanged("Touched"); }

private:
    int count_ = 0;
    std::string name_;
};

TEST(ObservableObjectTest, RaisesByNameOnlyWhenTheValueChanges) {
    Record record;
    std::vector<std::string> raised;
    // The name arrives as a view, so it is copied into an owned string before it is kept.
    auto sub = record.SubscribePropertyChanged([&](std::string_view name) { raised.emplace_back(name); });

    EXPECT_FALSE(record.SetCount(0));  // already 0
    EXPECT_TRUE(record.SetCount(3));
    EXPECT_FALSE(record.SetCount(3));
    // The name starts out empty, so setting "" is no change.
    EXPECT_FALSE(record.SetName(""));
    EXPECT_TRUE(record.SetName("a"));
    EXPECT_TRUE(record.SetCount(-1));
    record.Touch();  // explicit raise, no comparison

    EXPECT_EQ(raised, (std::vector<std::string>{"Count", "Name", "Count", "Touched"}));
    EXPECT_EQ(record.Count(), -1);
}

TEST(ObservableObjectTest, DisposedOrDestroyedSubscriptionsStopNotifications) {
    Record record;
    int calls = 0;
    {
        // The handle is destroyed at the closing brace, which ends the subscription without a call
        // to Dispose. Only SetCount(1) is counted.
        auto scoped = record.SubscribePropertyChanged([&](std::string_view) { ++calls; });
        record.SetCount(1);
    }
    record.SetCount(2);
    auto sub = record.SubscribePropertyChanged([&](std::string_view) { ++calls; });
    sub.Dispose();
    sub.Dispose();  // twice is harmless
    record.SetCount(3);
    EXPECT_EQ(calls, 1);
}

TEST(ObservableObjectTest, UnsubscribingDuringANotificationIsSafe) {
    Record record;
    std::vector<std::string> calls;
    // The handlers capture these by reference, so the first can dispose of the third although that
    // one is assigned later.
    Subscription first, second, third;
    // The first handler ends itself and the third; the second subscribes a newcomer.
    first = record.SubscribePropertyChanged([&](std::string_view) {
        calls.push_back("first");
        first.Dispose();
        third.Dispose();
    });
    Subscription late;
    second = record.SubscribePropertyChanged([&](std::string_view) {
        calls.push_back("second");
        // Without this check the second raise would subscribe again and replace the newcomer's
        // handle.
        if (!late)
            late = record.SubscribePropertyChanged([&](std::string_view) { calls.push_back("late"); });
    });
    third = record.SubscribePropertyChanged([&](std::string_view) { calls.push_back("third"); });

    record.SetCount(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));  // newcomer waits for the next raise
    calls.clear();
    record.SetCount(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "late"}));
}

TEST(ObservableObjectTest, SubscriptionOutlivingItsSourceIsHarmless) {
    Subscription sub;
    {
        Record record;
        sub = record.SubscribePropertyChanged([](std::string_view) {});
    }
    sub.Dispose();
    EXPECT_FALSE(sub);
}

TEST(ObservablePropertyTest, RaisesWithTheNewValueOnlyOnChange) {
    ObservableProperty<std::string> text("x");
    std::vector<std::string> seen;
    auto sub = text.SubscribeValueChanged([&](const std::string& v) { seen.push_back(v); });
    EXPECT_FALSE(text.SetValue("x"));
    EXPECT_TRUE(text.SetValue("y"));
    // The comparison is with the current "y", not with the initial value, so going back to "x"
    // counts as a change.
    EXPECT_TRUE(text.SetValue("x"));
    EXPECT_EQ(seen, (std::vector<std::string>{"y", "x"}));
    EXPECT_EQ(text.Value(), "x");
}

TEST(ObservablePropertyTest, HandlerMayEndItsOwnSubscriptionAndSetAgain) {
    ObservableProperty<int> value;
    std::vector<int> seen;
    Subscription sub;
    sub = value.SubscribeValueChanged([&](int v) {
        seen.push_back(v);
        // Disposing must come before the nested SetValue. Otherwise this handler would be called
        // again with 2, then 3, and so on without end.
        sub.Dispose();
        value.SetValue(v + 1);  // nested change, no one listens any more
    });
    auto other = value.SubscribeValueChanged([&](int v) { seen.push_back(100 + v); });
    // The outer change calls the first handler with 1. That sets 2, which reaches only the other
    // handler as 102. The outer notification then goes on with its own 1, giving 101, although the
    // property already holds 2.
    value.SetValue(1);
    // The second handler sees the nested change first, then the value of the change it belongs to.
    EXPECT_EQ(seen, (std::vector<int>{1, 102, 101}));
    EXPECT_EQ(value.Value(), 2);
}

TEST(ObservableListTest, EveryChangeIsNotifiedWithPositionAndItems) {
    ObservableList<std::string> list;
    std::vector<std::string> log;
    // Turns each change into one line of action, index and the items present. An absent old or new
    // item is null and is left out, so the log also shows which items an action carries.
    auto sub = list.SubscribeCollectionChanged([&](const CollectionChangedEventArgs<std::string>& c) {
        std::string line;
        switch (c.action) {
            case CollectionChangedAction::Add:
                line = "add";
                break;
            case CollectionChangedAction::Remove:
                line = "remove";
                break;
            case CollectionChangedAction::Replace:
                line = "replace";
                break;
            case CollectionChangedAction::Reset:
                line = "reset";
                break;
        }
        line += " " + std::to_string(c.index);
        if (c.oldItem)
            line += " old=" + *c.oldItem;
        if (c.newItem)
            line += " new=" + *c.newItem;
        log.push_back(line);
    });

    list.Add("a");
    list.Add("c");
    // Inserting at 1 pushes "c" to index 2, which is why the next call replaces it there.
    list.Insert(1, "b");
    list.Set(2, "C");
    list.Set(2, "C");  // equal: nothing
    list.RemoveAt(0);
    // The list is now "b", "C", so removal by value must report index 1.
    EXPECT_TRUE(list.Remove("C"));
    EXPECT_FALSE(list.Remove("zz"));
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.end()), std::vector<std::string>{"b"});
    list.Clear();
    list.Clear();  // already empty: nothing

    EXPECT_EQ(log,
              (std::vector<std::string>{"add 0 new=a", "add 1 new=c", "add 1 new=b", "replace 2 old=c new=C",
                                        "remove 0 old=a", "remove 1 old=C", "reset 0"}));
    EXPECT_EQ(list.Count(), 0u);
}

TEST(ObservableListTest, OutOfRangeIndicesThrowAndChangeNothing) {
    ObservableList<int> list;
    int calls = 0;
    auto sub = list.SubscribeCollectionChanged([&](const CollectionChangedEventArgs<int>&) { ++calls; });
    list.Add(1);
    // The list holds one item, so 5 lies beyond its end, and index 1 below is just past the last
    // item.
    EXPECT_THROW(list.Insert(5, 2), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(list.Set(1, 3), std::out_of_range);
    EXPECT_THROW((void)list[1], std::out_of_range);
    EXPECT_EQ(list.Count(), 1u);
    // The single call comes from Add. The failed operations must throw before they notify.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Mvvm
