/*
 * Builds the request in one of two ways: a full question, or one that carries nothing but the hide
 * flag. The two shorter question constructors delegate to the nine-argument one, so defaults for
 * the missing parts are chosen in one place.
 */
#include "game/ui/SelectDialogNotification.h"

#include <utility>

namespace Content::Common {

// The neutral text goes in as "" ahead of the cancel text, because the full constructor takes
// neutral before cancel; both are plain strings, so a swap would still compile.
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

// `text` is copied into the base and only then moved into `message_`; bases are initialised before
// members, so the move can't empty it too early.
SelectDialogNotification::SelectDialogNotification(std::string title, std::string text,
                                                   std::string confirmText, std::string neutralText,
                                                   std::string cancelText, SpriteHandle image,
                                                   bool cancelOnTouchOutside, bool manualClose, bool dismiss)
    : Mvvm::Notification(std::move(title), text),
      message_(std::move(text)),
      confirmButtonText_(std::move(confirmText)),
      neutralButtonText_(std::move(neutralText)),
      cancelButtonText_(std::move(cancelText)),
      canceledOnTouchOutside_(cancelOnTouchOutside),
      sprite_(std::move(image)),
      manualCloseOnClicked_(manualClose),
      dismissOnClosed_(dismiss) {}

// The texts stay empty, the sprite null and the result 0.
SelectDialogNotification::SelectDialogNotification(bool hideOnly) : hide_(hideOnly) {}

}  // namespace Content::Common
