#pragma once

#include <cstddef>
#include <utility>

#include "platform/base/HandlerList.h"

namespace Widgets {

/// A widget's event: listeners added in code are called in the order they were added, with the snapshot
/// rules of `Base::HandlerList` (a listener added during an invoke is first called by the next one, one
/// removed during an invoke is not called again; a listener may destroy the widget). Main thread only.
template <class... Args>
class UIEvent {
public:
    using Listener = typename Base::HandlerList<Args...>::Handler;

    /// Returns an id for RemoveListener.
    int AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }
    void Invoke(Args... args) const { listeners_.Raise(args...); }
    std::size_t ListenerCount() const { return listeners_.Count(); }

private:
    Base::HandlerList<Args...> listeners_;
};

}  // namespace Widgets
