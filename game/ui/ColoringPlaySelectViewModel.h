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

    const std::string& ContinueButtonText() const { return continueButtonText_; }
    void SetContinueButtonText(std::string value) {
        Set(continueButtonText_, std::move(value), "ContinueButtonText");
    }
    const std::string& RecolorButtonText() const { return recolorButtonText_; }
    void SetRecolorButtonText(std::string value) {
        Set(recolorButtonText_, std::move(value), "RecolorButtonText");
    }
    const Action& ContinueClick() const { return continueClick_; }
    void SetContinueClick(Action value);
    const Action& RecolorClick() const { return recolorClick_; }
    void SetRecolorClick(Action value);
    const Action& CloseClick() const { return closeClick_; }
    void SetCloseClick(Action value);
    bool Closed() const { return closed_; }
    void SetClosed(bool value) { Set(closed_, value, "Closed"); }

    /// Each runs its callback (an exception from it is logged and goes no further), then sets `Closed` and
    /// empties all three callbacks.
    void OnClickContinue();
    void OnClickRecolor();
    void OnClickClose();
    /// Empties the three callbacks without a notification.
    void ClearCallbackAction();

private:
    void Run(const Action& action);

    std::string continueButtonText_;
    std::string recolorButtonText_;
    bool closed_ = false;
    Action continueClick_;
    Action recolorClick_;
    Action closeClick_;
};

}  // namespace Content::Common
