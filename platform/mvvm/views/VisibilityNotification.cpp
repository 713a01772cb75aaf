/*
 * Keeps the requested visibility so the receiver can read it through `Visible`.
 */
#include "platform/mvvm/views/VisibilityNotification.h"

namespace Mvvm {

VisibilityNotification::VisibilityNotification(bool visible) : visible_(visible) {}

}  // namespace Mvvm
