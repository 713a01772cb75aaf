#include "game/ui/SelectDialogWindow.h"

#include <exception>
#include <string>

#include "game/ui/SelectDialog.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Transform.h"
#include "platform/l10n/Localize.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

REGISTER_COMPONENT(Content::Common::SelectDialogWindow)

namespace Content::Common {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<SelectDialogWindow>();
}

/// Puts a text the code chose on a widget; a term the template bound to it no longer overrides it.
void SetText(Widgets::Text& widget, const std::string& text) {
    if (auto* localize = widget.GetComponent<L10n::Localize>())
        localize->SetEnabled(false);
    widget.SetText(text);
}

/// A text element shows the text, or is hidden when it is empty.
void ApplyText(const Engine::Ref<Widgets::Text>& element, const std::string& text) {
    if (!element)
        return;
    if (!text.empty())
        SetText(*element, text);
    element->GetGameObject()->SetActive(!text.empty());
}

/// The button reports `result` from now on (its earlier handlers go); a non-empty label is set on its first
/// text; the button is shown.
void WireButton(SelectDialogWindow& window, Widgets::Button& button, int result, const std::string& label) {
    button.onClick.RemoveAllListeners();
    Engine::Ref<SelectDialogWindow> self(&window);
    button.onClick.AddListener([self, result] {
        if (self)
            self->Button_OnClick(result);
    });
    if (!label.empty()) {
        if (auto* text = button.GetComponentInChildren<Widgets::Text>(true))
            SetText(*text, label);
    }
    button.GetGameObject()->SetActive(true);
}

}  // namespace

void SelectDialogWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("Title", Title);
    fields.Read("Message", Message);
    fields.Read("Image", Image);
    fields.Read("Content", Content);
    fields.Read("ConfirmButton", ConfirmButton);
    fields.Read("NeutralButton", NeutralButton);
    fields.Read("CancelButton", CancelButton);
    fields.Read("OutsideButton", OutsideButton);
}

void SelectDialogWindow::OnCreate(const Mvvm::Bundle*) {
    SetWindowType(Mvvm::WindowType::DIALOG);
    // A view model given before creation (the convenience class does so) stays when there is no context.
    if (auto context = GetDataContextAs<SelectDialogViewModel>())
        viewModel_ = std::move(context);
    // Hidden or dismissed from outside while a question waits (a state change hides every main window):
    // the asker hears -2, before the dialog goes.
    stateChanged_ =
        SubscribeStateChanged([](Mvvm::Window& window, Mvvm::WindowState, Mvvm::WindowState state) {
            if (state != Mvvm::WindowState::EXIT_ANIMATION_BEGIN && state != Mvvm::WindowState::DISMISS_BEGIN)
                return;
            auto& dialog = static_cast<SelectDialogWindow&>(window);
            if (dialog.viewModel_)
                dialog.viewModel_->CancelPending();
        });
}

void SelectDialogWindow::SetContentView(Engine::Ref<Mvvm::View> view) {
    contentView_ = std::move(view);
    if (contentView_ && Content)
        contentView_->GetTransform()->SetParent(Content->GetTransform(), false);
}

void SelectDialogWindow::SetViewModel(std::shared_ptr<SelectDialogViewModel> value) {
    viewModel_ = std::move(value);
    OnChangeViewModel();
}

void SelectDialogWindow::OnChangeViewModel() {
    if (!viewModel_)
        return;
    ApplyText(Message, viewModel_->Message());
    if (viewModel_->ContentView())
        SetContentView(viewModel_->ContentView());
    ApplyText(Title, viewModel_->Title());
    if (Image) {
        if (viewModel_->Sprite())
            Image->SetSprite(viewModel_->Sprite());
        Image->GetGameObject()->SetActive(viewModel_->Sprite() != nullptr);
    }
    // Confirm and neutral are wired even without a text of their own, so that a button the template shows
    // never does nothing; a result always goes to the current question.
    if (ConfirmButton)
        WireButton(*this, *ConfirmButton, SelectDialog::BUTTON_POSITIVE, viewModel_->ConfirmButtonText());
    if (CancelButton)
        WireButton(*this, *CancelButton, SelectDialog::BUTTON_NEGATIVE, viewModel_->CancelButtonText());
    if (NeutralButton)
        WireButton(*this, *NeutralButton, SelectDialog::BUTTON_NEUTRAL, viewModel_->NeutralButtonText());
    canceledOnTouchOutside_ = viewModel_->CanceledOnTouchOutside();
    if (OutsideButton) {
        // Without cancel-on-outside the area stays a plain, dead backdrop.
        OutsideButton->onClick.RemoveAllListeners();
        OutsideButton->SetInteractable(canceledOnTouchOutside_);
        if (canceledOnTouchOutside_) {
            Engine::Ref<SelectDialogWindow> self(this);
            OutsideButton->onClick.AddListener([self] {
                if (self)
                    self->Button_OnClick(SelectDialog::BUTTON_NEGATIVE);
            });
        }
    }
    dismissOnClosed_ = viewModel_->DismissOnClosed();
    manualCloseOnClicked_ = viewModel_->ManualCloseOnClicked();
}

void SelectDialogWindow::Button_OnClick(int result) {
    Engine::Ref<SelectDialogWindow> self(this);
    std::shared_ptr<SelectDialogViewModel> answered = viewModel_;
    try {
        if (answered)
            answered->OnClick(result);
    } catch (...) {
        Log().Error("The dialog's button failed: " + Mvvm::Detail::DescribeError(std::current_exception()));
    }
    // The callback may have destroyed the dialog, or posed a new question on it that must stay shown.
    if (!self || (answered && !answered->Closed()) || manualCloseOnClicked_)
        return;
    if (dismissOnClosed_)
        Dismiss();
    else
        Hide();
}

void SelectDialogWindow::Cancel() {
    Button_OnClick(SelectDialog::BUTTON_NEGATIVE);
}

void SelectDialogWindow::OnBack() {
    for (const auto* button : {&CancelButton, &ConfirmButton, &OutsideButton}) {
        if (*button) {
            (*button)->onClick.Invoke();
            return;
        }
    }
}

void SelectDialogWindow::ShowRequest(SelectDialogWindow* window,
                                     const Mvvm::InteractionEventArgs<SelectDialogNotification>& request,
                                     bool copySprite) {
    const std::shared_ptr<SelectDialogNotification>& notification = request.context;
    if (!window || !window->viewModel_) {
        Log().Error("No dialog window for the question; it is answered as cancelled");
        if (notification)
            notification->SetDialogResult(SelectDialog::BUTTON_NEGATIVE);
        if (request.callback)
            request.callback();
        return;
    }
    window->PoseQuestion(
        [&notification, copySprite](SelectDialogViewModel& model) {
            if (!notification)
                return;
            model.SetManualCloseOnClicked(notification->ManualCloseOnClicked());
            model.SetDismissOnClosed(notification->DismissOnClosed());
            model.SetCanceledOnTouchOutside(notification->CanceledOnTouchOutside());
            model.SetTitle(notification->Title());
            model.SetMessage(notification->ExtraMessage());
            model.SetConfirmButtonText(notification->ConfirmButtonText());
            model.SetNeutralButtonText(notification->NeutralButtonText());
            model.SetCancelButtonText(notification->CancelButtonText());
            if (copySprite)
                model.SetSprite(notification->Sprite());
        },
        [notification, callback = request.callback](int result) {
            if (notification)
                notification->SetDialogResult(result);
            if (callback)
                callback();
        });
}

void SelectDialogWindow::PoseQuestion(const std::function<void(SelectDialogViewModel&)>& fill,
                                      SelectDialogViewModel::ClickAction click) {
    // Held here: the pending question's answer may replace the window's view model.
    std::shared_ptr<SelectDialogViewModel> model = viewModel_;
    if (!model)
        return;
    model->CancelPending();
    if (fill)
        fill(*model);
    model->SetClosed(false);
    model->SetClick(std::move(click));
    SetViewModel(model);
    if (!Visibility())
        Show();
}

}  // namespace Content::Common
