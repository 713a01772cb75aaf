/*
 * Tracks one question at a time: `SetClosed(false)` opens it, `OnClick` answers it, and
 * `CancelPending` answers it with cancel if nobody has.
 */
#include "game/ui/SelectDialogViewModel.h"

#include <exception>

#include "game/ui/SelectDialog.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Common {

SelectDialogViewModel::SelectDialogViewModel() = default;

void SelectDialogViewModel::SetClosed(bool value) {
    // Counted even when `closed_` is already false, so back-to-back questions still differ.
    if (!value)
        ++question_;
    Set(closed_, value, "Closed");
}

void SelectDialogViewModel::SetClick(ClickAction value) {
    click_ = std::move(value);
    // Raised every time, since two std::function values can't be compared.
    RaisePropertyChanged("Click");
}

void SelectDialogViewModel::OnClick(int result) {
    const int answered = question_;
    if (click_) {
        // A copy: the callback may replace the dialog's callback by posing a new question.
        ClickAction action = click_;
        try {
            action(result);
        } catch (...) {
            Mvvm::LogManager::GetLogger<SelectDialogViewModel>().Error(
                "The dialog's result callback failed: " +
                Mvvm::Detail::DescribeError(std::current_exception()));
        }
    }
    // If `question_` was 3 and the callback opened another, it is now 4 and stays open.
    if (question_ == answered)
        SetClosed(true);
}

void SelectDialogViewModel::CancelPending() {
    // `closed_` starts out false, so `click_` tells a real question from a fresh model.
    if (!closed_ && click_)
        OnClick(SelectDialog::BUTTON_NEGATIVE);
}

}  // namespace Content::Common
