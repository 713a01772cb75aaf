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

    SelectDialogNotification(std::string title, std::string text, std::string confirmText,
                             std::string cancelText, SpriteHandle image, bool cancelOnTouchOutside);
    SelectDialogNotification(std::string title, std::string text, std::string confirmText, SpriteHandle image,
                             bool cancelOnTouchOutside);
    SelectDialogNotification(std::string title, std::string text, std::string confirmText,
                             std::string neutralText, std::string cancelText, SpriteHandle image,
                             bool cancelOnTouchOutside, bool manualClose, bool dismiss);
    /// Only the hide flag; no title or message.
    explicit SelectDialogNotification(bool hideOnly);

    const std::string& ExtraMessage() const { return message_; }
    const std::string& ConfirmButtonText() const { return confirmButtonText_; }
    const std::string& NeutralButtonText() const { return neutralButtonText_; }
    const std::string& CancelButtonText() const { return cancelButtonText_; }
    const SpriteHandle& Sprite() const { return sprite_; }
    bool CanceledOnTouchOutside() const { return canceledOnTouchOutside_; }
    bool ManualCloseOnClicked() const { return manualCloseOnClicked_; }
    bool DismissOnClosed() const { return dismissOnClosed_; }
    bool Hide() const { return hide_; }
    int DialogResult() const { return dialogResult_; }
    void SetDialogResult(int result) { dialogResult_ = result; }

private:
    std::string message_;
    std::string confirmButtonText_;
    std::string neutralButtonText_;
    std::string cancelButtonText_;
    bool canceledOnTouchOutside_ = false;
    SpriteHandle sprite_;
    bool manualCloseOnClicked_ = false;
    bool dismissOnClosed_ = false;
    int dialogResult_ = 0;
    bool hide_ = false;
};

}  // namespace Content::Common
