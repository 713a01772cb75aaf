#include "game/ui/SelectDialogViewModel.h"

#include <exception>

#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

namespace Content::Common {

SelectDialogViewModel::SelectDialogViewModel() = default;

void SelectDialogViewModel::SetClosed(bool value) {
    if (!value)
        ++question;
    Set(closed, value, "Closed");
}

void SelectDialogViewModel::SetClick(ClickAction value) {
    click = std::move(value);
    RaisePropertyChanged("Click");
}

void SelectDialogViewModel::OnClick(int result) {
    const int answered = question;
    if (click) {
        // A copy: the callback may replace the dialog's callback by posing a new question.
        ClickAction action = click;
        try {
            action(result);
        } catch (...) {
            Mvvm::LogManager::GetLogger<SelectDialogViewModel>().Error(
                "The dialog's result callback failed: " +
                Mvvm::Detail::DescribeError(std::current_exception()));
        }
    }
    if (question == answered)
        SetClosed(true);
}

void SelectDialogViewModel::CancelPending() {
    if (!closed && click)
        OnClick(-2);
}

}  // namespace Content::Common
