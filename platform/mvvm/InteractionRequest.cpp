/*
 * Raises requests without payload; the callback is passed on unwrapped, so an empty one reaches
 * the handlers empty.
 */
#include "platform/mvvm/InteractionRequest.h"

namespace Mvvm {

InteractionRequest<void>::InteractionRequest() = default;

Subscription InteractionRequest<void>::Subscribe(Handler handler) {
    return raised_.Subscribe(std::move(handler));
}

void InteractionRequest<void>::Raise(Callback callback) {
    Args args;
    args.callback = std::move(callback);
    raised_.Raise(args);
}

}  // namespace Mvvm
