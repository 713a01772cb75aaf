#pragma once

#include <functional>
#include <memory>

namespace Mvvm {

/// What a view's handler gets when an interaction request is raised: the payload (may be null) and the
/// callback to run once the interaction is done (empty when the raiser gave none, so check it).
template <class T = void>
struct InteractionEventArgs {
    std::shared_ptr<T> context;
    std::function<void()> callback;
};

/// The arguments of a request without payload.
template <>
struct InteractionEventArgs<void> {
    std::function<void()> callback;
};

}  // namespace Mvvm
