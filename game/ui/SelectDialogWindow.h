#pragma once

#include <functional>
#include <memory>

#include "game/ui/IBackableInterface.h"
#include "game/ui/SelectDialogNotification.h"
#include "game/ui/SelectDialogViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/Subscription.h"
#include "platform/mvvm/views/Window.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Content::Common {

/// The shared select dialog: an optional title, message, image and embedded view, up to three buttons
/// (confirm -1, neutral -3, cancel -2) and an optional outside area (-2). A button reports its result to the
/// view model's callback while the dialog is still shown, then the dialog hides (or is dismissed, or stays,
/// as the view model asks). Which elements exist is the template's business; missing ones are skipped.
/// A question that goes away unanswered (replaced, or its dialog hidden from outside) is answered -2.
class SelectDialogWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    Engine::Ref<Widgets::Text> Title;
    Engine::Ref<Widgets::Text> Message;
    Engine::Ref<Widgets::Image> Image;
    Engine::Ref<Engine::GameObject> Content;
    Engine::Ref<Widgets::Button> ConfirmButton;
    Engine::Ref<Widgets::Button> NeutralButton;
    Engine::Ref<Widgets::Button> CancelButton;
    Engine::Ref<Widgets::Button> OutsideButton;

    bool CanceledOnTouchOutside() const { return canceledOnTouchOutside_; }
    bool ManualCloseOnClicked() const { return manualCloseOnClicked_; }
    bool DismissOnClosed() const { return dismissOnClosed_; }

    const Engine::Ref<Mvvm::View>& ContentView() const { return contentView_; }
    /// Stores the view and moves it under `Content` (keeping its local placement) when both exist.
    void SetContentView(Engine::Ref<Mvvm::View> view);

    const std::shared_ptr<SelectDialogViewModel>& ViewModel() const { return viewModel_; }
    /// Stores the view model and applies it at once.
    void SetViewModel(std::shared_ptr<SelectDialogViewModel> value);
    /// Applies the current view model: texts, image, content and button wiring.
    void OnChangeViewModel();

    /// Reports a result to the view model, then closes as it asks.
    virtual void Button_OnClick(int result);
    /// Reports -2.
    virtual void Cancel();
    /// Presses the cancel button, else the confirm button, else the outside area (whatever their state).
    void OnBack() override;

    /// Poses a new question on the dialog: a question still pending there hears -2 first, `fill` sets the new
    /// one's texts and flags on the view model, `click` gets its result; then the view model is applied and
    /// the dialog shown unless it is already. Nothing happens while the dialog has no view model.
    void PoseQuestion(const std::function<void(SelectDialogViewModel&)>& fill,
                      SelectDialogViewModel::ClickAction click);
    /// Shows an interaction request's dialog on `window`: the notification's flags and texts (and its image
    /// when `copySprite`) go into the window's view model, whose callback writes the result into the
    /// notification and runs the request's callback. Without a window the request is answered -2 at once,
    /// with an error line, so that its asker never waits for ever.
    static void ShowRequest(SelectDialogWindow* window,
                            const Mvvm::InteractionEventArgs<SelectDialogNotification>& request,
                            bool copySprite);

    /// Reads the eight elements (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// A dialog window; takes the data context as its view model (std::bad_cast for another type).
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    bool canceledOnTouchOutside_ = false;
    bool manualCloseOnClicked_ = false;
    bool dismissOnClosed_ = false;
    Engine::Ref<Mvvm::View> contentView_;
    std::shared_ptr<SelectDialogViewModel> viewModel_;
    Mvvm::Subscription stateChanged_;
};

}  // namespace Content::Common
