#pragma once

#include <functional>
#include <string_view>

namespace Content {

/// Opens the shared two-button question dialog (confirm and cancel) with the localised texts of three
/// terms; the callback gets the dialog's result (-1 confirm, -2 cancel or the back key). The window
/// manager makes a LocalizedConfirmCancelDialogOpener when it is created; tests may put another in.
class IConfirmCancelDialogOpener {
public:
    virtual ~IConfirmCancelDialogOpener() = default;
    virtual void ShowConfirmCancelDialogWindow(std::string_view messageTerm, std::string_view confirmTerm,
                                               std::string_view cancelTerm,
                                               std::function<void(int result)> callback) = 0;
};

}  // namespace Content
