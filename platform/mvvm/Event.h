#pragma once

#include <cstddef>
#include <utility>

#include "platform/base/HandlerList.h"
#include "platform/mvvm/Subscription.h"

namespace Mvvm {

/// A list of handlers called in subscription order, with the snapshot rules of `Base::HandlerList`: a
/// handler subscribed during a raise is first called by the next raise, one unsubscribed during a raise is
/// not called again. The subscription token may outlive the event. Main thread only.
template <class... Args>
class Event {
public:
    using Handler = typename Base::HandlerList<Args...>::Handler;

    Subscription Subscribe(Handler handler) {
        return Subscription(handlers_.Remover(handlers_.Add(std::move(handler))));
    }

    void Raise(Args... args) const { handlers_.Raise(args...); }

    std::size_t Count() const { return handlers_.Count(); }

private:
    Base::HandlerList<Args...> handlers_;
};

}  // namespace Mvvm
