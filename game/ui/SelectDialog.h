#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/ui/SelectDialogViewModel.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Content::Common {

/// A select dialog made on the spot from the "SelectDialog" template (or the view name set instead) and
/// shown at once, paired with its own view model. The window manager's shared dialogs are the usual way;
/// this one is for a question that needs a dialog of its own.
class SelectDialog {
public:
    using Callback = SelectDialogViewModel::ClickAction;

    static constexpr int BUTTON_POSITIVE = -1;
    static constexpr int BUTTON_NEGATIVE = -2;
    static constexpr int BUTTON_NEUTRAL = -3;
    static constexpr const char* DEFAULT_VIEW_NAME = "Prefabs/GUI/Common/SelectDialog";

    SelectDialog(SelectDialogWindow* dialogWindow, std::shared_ptr<SelectDialogViewModel> model);

    /// The template to load: the one set, else DEFAULT_VIEW_NAME.
    static std::string ViewName();
    static void SetViewName(std::string name);

    /// Loads the dialog through the view-locator service, fills it and shows it. Fails with
    /// Mvvm::NotFoundException (and a warning) when there is no locator or the template gives no window.
    static SelectDialog ShowMessage(std::string message, std::string title, std::string confirmButtonText,
                                    std::string neutralButtonText, std::string cancelButtonText,
                                    bool canceledOnTouchOutside, Callback callback);
    /// No buttons, cancel on an outside touch, no callback.
    static SelectDialog ShowMessage(std::string message, std::string title);
    /// One button; an outside touch does not cancel.
    static SelectDialog ShowMessage(std::string message, std::string title, std::string buttonText,
                                    Callback callback);
    /// Confirm and cancel; an outside touch does not cancel.
    static SelectDialog ShowMessage(std::string message, std::string title, std::string confirmButtonText,
                                    std::string cancelButtonText, Callback callback);
    /// An embedded view in place of the message.
    static SelectDialog ShowMessage(Engine::Ref<Mvvm::View> contentView, std::string title,
                                    std::string confirmButtonText, std::string neutralButtonText,
                                    std::string cancelButtonText, bool canceledOnTouchOutside,
                                    Callback callback);

    /// Applies the view model to the window, creates it and shows it with its animation.
    void Show();
    /// Reports -2 (the dialog closes as a button would close it).
    void Cancel();
    /// Awaiting it in a routine goes on once the question is answered.
    Engine::WaitUntil WaitForClosed() const;

    SelectDialogWindow* Window() const { return window_.Get(); }
    const std::shared_ptr<SelectDialogViewModel>& ViewModel() const { return viewModel_; }

private:
    static SelectDialog Make(std::shared_ptr<SelectDialogViewModel> model);

    Engine::Ref<SelectDialogWindow> window_;
    std::shared_ptr<SelectDialogViewModel> viewModel_;
    static inline std::string viewName_;
};

}  // namespace Content::Common
