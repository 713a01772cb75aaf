#pragma once

#include <string_view>

#include "platform/mvvm/MessageBase.h"

namespace Admin {

/// A developer-panel command to the running screens, published on the app-wide messenger's channel
/// `Channel`. The colouring play acts on the first three types, the diorama screen on the others; a message
/// that finds no receiver in the state it needs does nothing.
class AdminMessage : public Mvvm::MessageBase {
public:
    enum class AdminMessageType : int {
        ColoringPlay_ColoringComplete = 0,
        ColoringPlay_RechargeItemAll = 1,
        ColoringPlay_DropItemAll = 2,
        DioramaPlay_Initialize = 3,
        DioramaPlay_OneNoticeComplete = 4,
        DioramaPlay_AllNoticeComplete = 5,
        DioramaPlay_NoEventAllComplete = 6,
        DioramaTestPlay_PlayDioramaCompleteEvent = 7,
        DioramaTestPlay_PlayDioramaCompleteStateEvent = 8,
        DioramaTestPlay_PlayDioramaIncompleteStateEvent = 9,
    };

    static constexpr std::string_view Channel = "Admin";

    AdminMessage(const void* sender, AdminMessageType messageType);

    AdminMessageType MessageType() const { return messageType; }

private:
    AdminMessageType messageType;
};

using AdminMessageType = AdminMessage::AdminMessageType;

}  // namespace Admin
