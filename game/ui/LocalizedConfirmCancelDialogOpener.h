#pragma once

#include "game/ui/IConfirmCancelDialogOpener.h"
#include "platform/engine/Ref.h"

namespace Content {

class BrimlowGUIManager;

/// Asks the question on the window manager's shared confirm-cancel dialog, with the current language's
/// texts of the three terms. With the manager gone the callback hears -2 at once.
class LocalizedConfirmCancelDialogOpener : public IConfirmCancelDialogOpener {
public:
    explicit LocalizedConfirmCancelDialogOpener(BrimlowGUIManager& owner);

    void ShowConfirmCancelDialogWindow(std::string_view messageTerm, std::string_view confirmTerm,
                                       std::string_view cancelTerm,
                                       std::function<void(int result)> callback) override;

private:
    Engine::Ref<BrimlowGUIManager> manager_;
};

}  // namespace Content
