#pragma once

#include <functional>
#include <string>

#include "platform/mvvm/ViewModelBase.h"

namespace Content::Common {

/// The continue-or-recolour dialog's view model: a callback per button and whether a button has closed it.
class ColoringPlaySelectViewModel : public Mvvm::ViewModelBase {
public:
    using Action = std::function<void()>;

    ColoringPlaySelectViewModel();

    const std::string& ContinueButtonText() const { return continueButtonText; }
    void SetContinueButtonText(std::string value) {
        Set(continueButtonText, std::move(value), "ContinueButtonText");
    }
    const std::string& RecolorButtonText() const { return recolorButtonText; }
    void SetRecolorButtonText(std::string value) {
        Set(recolorButtonText, std::move(value), "RecolorButtonText");
    }
    const Action& ContinueClick() const { return continueClick; }
    void SetContinueClick(Action value);
    const Action& RecolorClick() const { return recolorClick; }
    void SetRecolorClick(Action value);
    const Action& CloseClick() const { return closeClick; }
    void SetCloseClick(Action value);
    bool Closed() const { return closed; }
    void SetClosed(bool value) { Set(closed, value, "Closed"); }

    /// Each runs its callback (an exception from it is logged and goes no further), then sets `Closed` and
    /// empties all three callbacks.
    void OnClickContinue();
    void OnClickRecolor();
    void OnClickClose();
    /// Empties the three callbacks without a notification.
    void ClearCallbackAction();

private:
    void Run(const Action& action);

    std::string continueButtonText;
    std::string recolorButtonText;
    bool closed = false;
    Action continueClick;
    Action recolorClick;
    Action closeClick;
};

}  // namespace Content::Common
