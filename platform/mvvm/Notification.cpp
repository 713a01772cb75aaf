/*
 * Moves both by-value strings into the payload; a default-built one has empty texts.
 */
#include "platform/mvvm/Notification.h"

#include <utility>

namespace Mvvm {

Notification::Notification() = default;

Notification::Notification(std::string title, std::string message)
    : title_(std::move(title)), message_(std::move(message)) {}

Notification::~Notification() = default;

}  // namespace Mvvm
