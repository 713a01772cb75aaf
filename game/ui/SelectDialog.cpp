/*
 * Builds a question dialog from a template and pairs it with a view model made for that one
 * question. The ShowMessage overloads fill in defaults and end in Make, which loads the window and
 * shows it before returning the handle. The answer comes back through the callback, while
 * WaitForClosed lets a routine watch the same view model for the end.
 */
#include "game/ui/SelectDialog.h"

#include <utility>

#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/IUIViewLocator.h"

namespace Content::Common {
namespace {

// Logs and throws the same text, for example: Not found the "SelectDialogWindow". Being noreturn,
// it lets Make use the pointer straight after its check.
[[noreturn]] void NotFound(const std::string& what) {
    std::string message = "Not found the \"" + what + "\".";
    Mvvm::LogManager::GetLogger<SelectDialog>().Warn(message);
    throw Mvvm::NotFoundException(message);
}

// Sets everything but the body; the caller adds either a message or a content view before the
// dialog is shown.
std::shared_ptr<SelectDialogViewModel> MakeViewModel(std::string title, std::string confirmButtonText,
                                                     std::string neutralButtonText,
                                                     std::string cancelButtonText,
                                                     bool canceledOnTouchOutside,
                                                     SelectDialog::Callback callback) {
    auto model = std::make_shared<SelectDialogViewModel>();
    model->SetTitle(std::move(title));
    model->SetConfirmButtonText(std::move(confirmButtonText));
    model->SetNeutralButtonText(std::move(neutralButtonText));
    model->SetCancelButtonText(std::move(cancelButtonText));
    model->SetCanceledOnTouchOutside(canceledOnTouchOutside);
    model->SetClick(std::move(callback));
    // The model starts as not closed, which is what WaitForClosed tests.
    model->SetClosed(false);
    return model;
}

}  // namespace

SelectDialog::SelectDialog(SelectDialogWindow* dialogWindow, std::shared_ptr<SelectDialogViewModel> model)
    : window_(dialogWindow), viewModel_(std::move(model)) {}

std::string SelectDialog::ViewName() {
    return viewName_.empty() ? std::string(DEFAULT_VIEW_NAME) : viewName_;
}

void SelectDialog::SetViewName(std::string name) {
    viewName_ = std::move(name);
}

// The locator and the window are checked before the handle is made, so a failure throws and no
// half-built dialog is returned.
SelectDialog SelectDialog::Make(std::shared_ptr<SelectDialogViewModel> model) {
    auto locator = Mvvm::ApplicationContext::GetApplicationContext().GetService<Mvvm::IUIViewLocator>();
    if (!locator)
        NotFound("IUIViewLocator");
    auto* dialogWindow = locator->LoadWindow<SelectDialogWindow>(ViewName());
    if (!dialogWindow)
        NotFound("SelectDialogWindow");
    SelectDialog dialog(dialogWindow, std::move(model));
    dialog.Show();
    return dialog;
}

SelectDialog SelectDialog::ShowMessage(std::string message, std::string title, std::string confirmButtonText,
                                       std::string neutralButtonText, std::string cancelButtonText,
                                       bool canceledOnTouchOutside, Callback callback) {
    auto model = MakeViewModel(std::move(title), std::move(confirmButtonText), std::move(neutralButtonText),
                               std::move(cancelButtonText), canceledOnTouchOutside, std::move(callback));
    model->SetMessage(std::move(message));
    return Make(std::move(model));
}

SelectDialog SelectDialog::ShowMessage(std::string message, std::string title) {
    // The empty texts stand for absent buttons, so an outside touch has to be allowed to cancel;
    // there is no callback to hear of it.
    return ShowMessage(std::move(message), std::move(title), "", "", "", true, nullptr);
}

SelectDialog SelectDialog::ShowMessage(std::string message, std::string title, std::string buttonText,
                                       Callback callback) {
    // The single button takes the confirm place; the neutral and cancel texts stay empty.
    return ShowMessage(std::move(message), std::move(title), std::move(buttonText), "", "", false,
                       std::move(callback));
}

SelectDialog SelectDialog::ShowMessage(std::string message, std::string title, std::string confirmButtonText,
                                       std::string cancelButtonText, Callback callback) {
    // The neutral text is the empty one here: the full overload takes confirm, neutral, cancel in
    // that order.
    return ShowMessage(std::move(message), std::move(title), std::move(confirmButtonText), "",
                       std::move(cancelButtonText), false, std::move(callback));
}

SelectDialog SelectDialog::ShowMessage(Engine::Ref<Mvvm::View> contentView, std::string title,
                                       std::string confirmButtonText, std::string neutralButtonText,
                                       std::string cancelButtonText, bool canceledOnTouchOutside,
                                       Callback callback) {
    auto model = MakeViewModel(std::move(title), std::move(confirmButtonText), std::move(neutralButtonText),
                               std::move(cancelButtonText), canceledOnTouchOutside, std::move(callback));
    // Takes the place of SetMessage in the text overload; the message is left unset.
    model->SetContentView(std::move(contentView));
    return Make(std::move(model));
}

void SelectDialog::Show() {
    // A window that is null or already destroyed makes this a no-op.
    if (!window_)
        return;
    // Set before Create, so that creating and showing the window already find the view model in
    // place.
    window_->SetViewModel(viewModel_);
    window_->Create();
    window_->Show();
}

void SelectDialog::Cancel() {
    // Goes through the window and not the view model, so it does nothing once the window is gone.
    if (window_)
        window_->Cancel();
}

Engine::WaitUntil SelectDialog::WaitForClosed() const {
    // A dialog destroyed unanswered ends the wait too.
    return Engine::WaitUntil(
        [model = viewModel_, dialogWindow = window_] { return !model || model->Closed() || !dialogWindow; });
}

}  // namespace Content::Common
