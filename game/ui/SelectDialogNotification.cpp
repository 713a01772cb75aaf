#include "game/ui/SelectDialogNotification.h"

#include <utility>

namespace Content::Common {

SelectDialogNotification::SelectDialogNotification(std::string title, std::string text,
                                                   std::string confirmText, std::string cancelText,
                                                   SpriteHandle image, bool cancelOnTouchOutside)
    : SelectDialogNotification(std::move(title), std::move(text), std::move(confirmText), "",
                               std::move(cancelText), std::move(image), cancelOnTouchOutside, false, false) {}

SelectDialogNotification::SelectDialogNotification(std::string title, std::string text,
                                                   std::string confirmText, SpriteHandle image,
                                                   bool cancelOnTouchOutside)
    : SelectDialogNotification(std::move(title), std::move(text), std::move(confirmText), "", "",
                               std::move(image), cancelOnTouchOutside, false, false) {}

SelectDialogNotification::SelectDialogNotification(std::string title, std::string text,
                                                   std::string confirmText, std::string neutralText,
                                                   std::string cancelText, SpriteHandle image,
                                                   bool cancelOnTouchOutside, bool manualClose, bool dismiss)
    : Mvvm::Notification(std::move(title), text),
      message(std::move(text)),
      confirmButtonText(std::move(confirmText)),
      neutralButtonText(std::move(neutralText)),
      cancelButtonText(std::move(cancelText)),
      canceledOnTouchOutside(cancelOnTouchOutside),
      sprite(std::move(image)),
      manualCloseOnClicked(manualClose),
      dismissOnClosed(dismiss) {}

SelectDialogNotification::SelectDialogNotification(bool hideOnly) : hide(hideOnly) {}

}  // namespace Content::Common
