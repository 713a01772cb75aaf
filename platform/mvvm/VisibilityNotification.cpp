/*
 * Stores the visibility flag that the notification is constructed with.
 */
#include "platform/mvvm/VisibilityNotification.h"

namespace Mvvm {

VisibilityNotification::VisibilityNotification(bool visible) : visible_(visible) {}

}  // namespace Mvvm
