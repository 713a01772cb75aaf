/*
 * Keeps one event per channel name, created by the first subscription; publishing to a channel
 * nobody has subscribed to does nothing.
 */
#include "platform/mvvm/Messenger.h"

namespace Mvvm {

Messenger::Messenger() = default;

Messenger::~Messenger() = default;

void Messenger::Publish(const MessageBase& message) {
    Publish(std::string_view(), message);
}

void Messenger::Publish(std::string_view channel, const MessageBase& message) {
    auto it = channels_.find(channel);
    if (it == channels_.end())
        return;
    it->second.Raise(message);
}

Subscription Messenger::SubscribeAny(std::string_view channel,
                                     std::function<void(const MessageBase&)> handler) {
    auto it = channels_.find(channel);
    // Adding a channel from inside a handler is fine, as std::map doesn't move the event being
    // raised.
    if (it == channels_.end())
        it = channels_.try_emplace(std::string(channel)).first;
    return it->second.Subscribe(std::move(handler));
}

}  // namespace Mvvm
