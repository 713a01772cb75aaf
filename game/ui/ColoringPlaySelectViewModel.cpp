/*
 * Holds the dialog's button callbacks and runs the one that was clicked. The three click methods
 * share Run, which calls the callback, marks the dialog closed and empties all three, so callbacks
 * must be set again before the dialog's next use.
 */
#include "game/ui/ColoringPlaySelectViewModel.h"

#include <exception>

#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Common {

ColoringPlaySelectViewModel::ColoringPlaySelectViewModel() = default;

void ColoringPlaySelectViewModel::SetContinueClick(Action value) {
    // Two std::function values cannot be compared, so the change is raised on every call.
    continueClick_ = std::move(value);
    RaisePropertyChanged("ContinueClick");
}

void ColoringPlaySelectViewModel::SetRecolorClick(Action value) {
    recolorClick_ = std::move(value);
    RaisePropertyChanged("RecolorClick");
}

void ColoringPlaySelectViewModel::SetCloseClick(Action value) {
    closeClick_ = std::move(value);
    RaisePropertyChanged("CloseClick");
}

void ColoringPlaySelectViewModel::Run(const Action& action) {
    // A copy: the callback may set new callbacks, which the clean-up below must not run into.
    if (Action run = action) {
        try {
            run();
        } catch (...) {
            Mvvm::LogManager::GetLogger<ColoringPlaySelectViewModel>().Error(
                "The dialog's callback failed: " + Mvvm::Detail::DescribeError(std::current_exception()));
        }
    }
    // Reached also when the callback was empty or threw. Callbacks that it set meanwhile are
    // emptied too, so a second click runs nothing.
    SetClosed(true);
    ClearCallbackAction();
}

void ColoringPlaySelectViewModel::OnClickContinue() {
    Run(continueClick_);
}

void ColoringPlaySelectViewModel::OnClickRecolor() {
    Run(recolorClick_);
}

void ColoringPlaySelectViewModel::OnClickClose() {
    Run(closeClick_);
}

void ColoringPlaySelectViewModel::ClearCallbackAction() {
    continueClick_ = nullptr;
    recolorClick_ = nullptr;
    closeClick_ = nullptr;
}

}  // namespace Content::Common
