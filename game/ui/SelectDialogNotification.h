#pragma once

#include <memory>
#include <string>

#include "platform/engine/Sprite.h"
#include "platform/mvvm/Notification.h"

namespace Content::Common {

/// A dialog request carried by an interaction request: title and message (also kept as `ExtraMessage`),
/// the three button texts (an empty one leaves that button's label as designed), an optional image,
/// close-on-outside-touch, manual-close and dismiss-on-close flags, and the result the showing view writes
/// back before the request's callback runs (-1 confirm, -2 cancel or outside touch, -3 neutral).
class SelectDialogNotification : public Mvvm::Notification {
public:
    using SpriteHandle = std::shared_ptr<const Engine::Sprite>;

    SelectDialogNotification(std::string title, std::string message, std::string confirmButtonText,
                             std::string cancelButtonText, SpriteHandle sprite, bool canceledOnTouchOutside);
    SelectDialogNotification(std::string title, std::string message, std::string confirmButtonText,
                             SpriteHandle sprite, bool canceledOnTouchOutside);
    SelectDialogNotification(std::string title, std::string message, std::string confirmButtonText,
                             std::string neutralButtonText, std::string cancelButtonText, SpriteHandle sprite,
                             bool canceledOnTouchOutside, bool manualCloseOnClicked, bool dismissOnClosed);
    /// Only the hide flag; no title or message.
    explicit SelectDialogNotification(bool hide);

    const std::string& ExtraMessage() const { return message; }
    const std::string& ConfirmButtonText() const { return confirmButtonText; }
    const std::string& NeutralButtonText() const { return neutralButtonText; }
    const std::string& CancelButtonText() const { return cancelButtonText; }
    const SpriteHandle& Sprite() const { return sprite; }
    bool CanceledOnTouchOutside() const { return canceledOnTouchOutside; }
    bool ManualCloseOnClicked() const { return manualCloseOnClicked; }
    bool DismissOnClosed() const { return dismissOnClosed; }
    bool Hide() const { return hide; }
    int DialogResult() const { return dialogResult; }
    void SetDialogResult(int result) { dialogResult = result; }

private:
    std::string message;
    std::string confirmButtonText;
    std::string neutralButtonText;
    std::string cancelButtonText;
    bool canceledOnTouchOutside = false;
    SpriteHandle sprite;
    bool manualCloseOnClicked = false;
    bool dismissOnClosed = false;
    int dialogResult = 0;
    bool hide = false;
};

}  // namespace Content::Common
