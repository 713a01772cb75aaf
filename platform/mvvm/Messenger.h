#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/mvvm/Event.h"
#include "platform/mvvm/MessageBase.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// Publish and subscribe by message type, on the default channel or on a named one ("Admin"). A publish
/// reaches only the subscribers of its channel whose message type is the message's type or one of its
/// bases, synchronously, in subscription order, before it returns. Unsubscribing during a publish is safe.
/// The default channel is the empty name. Main thread only.
class Messenger {
public:
    Messenger();
    ~Messenger();
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    template <class TMessage>
    Subscription Subscribe(std::function<void(const TMessage& message)> handler) {
        return Subscribe<TMessage>(std::string_view(), std::move(handler));
    }

    template <class TMessage>
    Subscription Subscribe(std::string_view channel, std::function<void(const TMessage& message)> handler) {
        static_assert(std::is_base_of_v<MessageBase, TMessage>, "messages derive from Mvvm::MessageBase");
        return SubscribeAny(channel, [handler = std::move(handler)](const MessageBase& message) {
            if (auto* typed = dynamic_cast<const TMessage*>(&message))
                handler(*typed);
        });
    }

    void Publish(const MessageBase& message);
    void Publish(std::string_view channel, const MessageBase& message);

private:
    Subscription SubscribeAny(std::string_view channel, std::function<void(const MessageBase&)> handler);

    std::map<std::string, Event<const MessageBase&>, std::less<>> channels_;
};

}  // namespace Mvvm
