/*
 * Exercises a messenger that passes a published message to the handlers of one channel, filtered
 * by message type. The tests create their own Messenger, so nothing carries over from one to the
 * next. Handlers append to a local vector, which is compared after publishing to show both who was
 * called and in what order. The handles that Subscribe returns stay in locals, and disposing of
 * one ends its delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mvvm/MessageBase.h"
#include "platform/mvvm/Messenger.h"

namespace Mvvm {
namespace {

struct Ping : MessageBase {
    Ping(const void* sender, int v) : MessageBase(sender), value(v) {}
    int value;
};
struct LoudPing : Ping {
    using Ping::Ping;
};
struct Other : MessageBase {};

TEST(MessengerTest, ChannelsAreIsolated) {
    Messenger messenger;
    std::vector<std::string> got;
    auto plain = messenger.Subscribe<Ping>(
        [&](const Ping& m) { got.push_back("default " + std::to_string(m.value)); });
    auto admin = messenger.Subscribe<Ping>(
        "Admin", [&](const Ping& m) { got.push_back("Admin " + std::to_string(m.value)); });
    auto other = messenger.Subscribe<Ping>(
        "Other", [&](const Ping& m) { got.push_back("Other " + std::to_string(m.value)); });

    struct Case {
        const char* channel;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {nullptr, {"default 0"}}, {"Admin", {"Admin 1"}}, {"Other", {"Other 2"}},
        {"Nobody", {}},           {"", {"default 4"}},  // the empty name is the default channel
    };
    // The number goes up with each round, so "Other 2" proves both the channel and that the
    // message came from the third publish.
    int value = 0;
    for (const Case& c : cases) {
        got.clear();
        Ping ping(this, value++);
        // A null channel takes the overload without a name, while "" goes through the named one
        // and must reach the same handler.
        if (c.channel) {
            messenger.Publish(c.channel, ping);
        } else {
            messenger.Publish(ping);
        }
        EXPECT_EQ(got, c.expected) << (c.channel ? c.channel : "(default)");
    }
}

TEST(MessengerTest, TypeFilterAcceptsDerivedMessagesInSubscriptionOrder) {
    Messenger messenger;
    std::vector<std::string> got;
    auto a = messenger.Subscribe<Ping>("Admin", [&](const Ping&) { got.push_back("ping"); });
    auto b = messenger.Subscribe<LoudPing>("Admin", [&](const LoudPing&) { got.push_back("loud"); });
    auto c = messenger.Subscribe<MessageBase>("Admin", [&](const MessageBase& m) {
        got.push_back(m.Sender() == &messenger ? "any from messenger" : "any");
    });
    messenger.Publish("Admin", LoudPing(&messenger, 1));
    messenger.Publish("Admin", Ping(nullptr, 2));
    messenger.Publish("Admin", Other());
    // The LoudPing matches all three filters, the Ping skips the LoudPing handler, and Other
    // matches MessageBase alone: 3 + 2 + 1 entries.
    EXPECT_EQ(got, (std::vector<std::string>{"ping", "loud", "any from messenger", "ping", "any", "any"}));
}

TEST(MessengerTest, DisposalEndsDeliveryAlsoDuringAPublish) {
    Messenger messenger;
    std::vector<std::string> got;
    // Declared ahead of the handlers because the first one captures both by reference, and second
    // is assigned only later.
    Subscription first, second;
    first = messenger.Subscribe<Ping>("Admin", [&](const Ping&) {
        got.push_back("first");
        first.Dispose();
        second.Dispose();
    });
    second = messenger.Subscribe<Ping>("Admin", [&](const Ping&) { got.push_back("second"); });
    auto third = messenger.Subscribe<Ping>("Admin", [&](const Ping&) { got.push_back("third"); });

    messenger.Publish("Admin", Ping(nullptr, 0));
    third.Dispose();
    messenger.Publish("Admin", Ping(nullptr, 1));
    // The second handler was subscribed when the publish began, yet it is skipped once disposed.
    EXPECT_EQ(got, (std::vector<std::string>{"first", "third"}));
}

TEST(MessengerTest, SubscriptionMayOutliveTheMessenger) {
    Subscription sub;
    {
        Messenger messenger;
        sub = messenger.Subscribe<Ping>([](const Ping&) {});
    }
    sub.Dispose();
    EXPECT_FALSE(sub);
}

}  // namespace
}  // namespace Mvvm
