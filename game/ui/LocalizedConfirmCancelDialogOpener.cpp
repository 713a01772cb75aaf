/*
 * Turns three terms into texts and passes them with the callback to the window manager's dialog.
 */
#include "game/ui/LocalizedConfirmCancelDialogOpener.h"

#include <string>

#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialog.h"
#include "platform/l10n/LocalizedString.h"

namespace Content {
namespace {

// The result is a plain string, fixed in the language current at the call.
std::string TextOf(std::string_view term) {
    return L10n::LocalizedString(std::string(term)).ToString();
}

}  // namespace

LocalizedConfirmCancelDialogOpener::LocalizedConfirmCancelDialogOpener(BrimlowGUIManager& owner)
    : manager_(&owner) {}

void LocalizedConfirmCancelDialogOpener::ShowConfirmCancelDialogWindow(
    std::string_view messageTerm, std::string_view confirmTerm, std::string_view cancelTerm,
    std::function<void(int result)> callback) {
    if (!manager_) {
        // The callback runs before this method returns, so a caller waiting for an answer still
        // gets one.
        if (callback)
            callback(Common::SelectDialog::BUTTON_NEGATIVE);
        return;
    }
    manager_->ShowConfirmCancelDialogWindow(TextOf(messageTerm), TextOf(confirmTerm), TextOf(cancelTerm),
                                            std::move(callback));
}

}  // namespace Content
