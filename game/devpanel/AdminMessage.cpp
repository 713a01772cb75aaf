/*
 * Builds a panel command from its sender and type.
 */
#include "game/devpanel/AdminMessage.h"

namespace Admin {

AdminMessage::AdminMessage(const void* sender, AdminMessageType messageType)
    : Mvvm::MessageBase(sender), messageType(messageType) {}

}  // namespace Admin
