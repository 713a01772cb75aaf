#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/mvvm/Event.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// A view model's request for an interaction that a view performs (open a dialog, show a sub-view). `Raise`
/// calls the bound handlers synchronously, in binding order, and returns after they have; the raiser's code
/// goes on after that. A handler gets the payload and a callback; calling the callback (now or later, when
/// the dialog is answered) runs the raiser's callback with the payload. With no handler bound a raise does
/// nothing and the raiser's callback never runs. The payload is shared, so a view can write an answer into
/// it (a dialog result) that the raiser's callback then reads. Main thread only.
template <class T = void>
class InteractionRequest {
public:
    using Args = InteractionEventArgs<T>;
    using Handler = std::function<void(const Args& args)>;
    using Callback = std::function<void(const std::shared_ptr<T>& context)>;

    InteractionRequest() = default;
    InteractionRequest(const InteractionRequest&) = delete;
    InteractionRequest& operator=(const InteractionRequest&) = delete;

    Subscription Subscribe(Handler handler) { return raised_.Subscribe(std::move(handler)); }

    void Raise(std::shared_ptr<T> context, Callback callback = {}) {
        Args args;
        args.context = context;
        if (callback) {
            args.callback = [callback = std::move(callback), context] { callback(context); };
        }
        raised_.Raise(args);
    }

private:
    Event<const Args&> raised_;
};

/// The request without payload; `InteractionRequest<>`.
template <>
class InteractionRequest<void> {
public:
    using Args = InteractionEventArgs<void>;
    using Handler = std::function<void(const Args& args)>;
    using Callback = std::function<void()>;

    InteractionRequest();
    InteractionRequest(const InteractionRequest&) = delete;
    InteractionRequest& operator=(const InteractionRequest&) = delete;

    Subscription Subscribe(Handler handler);
    void Raise(Callback callback = {});

private:
    Event<const Args&> raised_;
};

}  // namespace Mvvm
