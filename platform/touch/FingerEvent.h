#pragma once

#include "platform/base/HandlerList.h"

namespace Touch {

struct Finger;

/// Handlers called with a finger: `Add` returns an id for `Remove`; handlers added or removed during a
/// raise take effect from the next raise, and one removed is not called afterwards.
using FingerEvent = Base::HandlerList<const Finger&>;

}  // namespace Touch
