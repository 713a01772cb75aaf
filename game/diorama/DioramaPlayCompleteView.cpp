/*
 * Binds the completion screen to its view model and shows the review dialogs that model asks for.
 * OnCreate must come first: it takes the model, ties the confirm button's click and visibility to
 * it, and subscribes to review requests. Each request becomes a coroutine on the game client,
 * which waits, looks the dialog window up afresh and shows it. Going back fires the same click
 * handlers as the confirm button.
 */
#include "game/diorama/DioramaPlayCompleteView.h"

#include "game/core/BrimlowGameClient.h"
#include "game/data/GameDataService.h"
#include "game/diorama/DioramaPlayCompleteViewModel.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"

REGISTER_COMPONENT(Content::DioramaPlay::DioramaPlayCompleteView)

namespace Content::DioramaPlay {

void DioramaPlayCompleteView::OnCreate() {
    viewModel = GetDataContextAs<DioramaPlayCompleteViewModel>();
    if (!viewModel)
        throw std::bad_cast();
    gameDataService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>();
    Mvvm::BindingSet& bindings = CreateBindingSet();
    bindings.BindRequest(viewModel->ReviewRequest(), [this](const auto& args) { OnReviewRequest(args); });
    if (Widgets::Button* button = ConfirmButton.Get()) {
        bindings.BindButton(*button, viewModel->ConfirmCommand());
        DioramaPlayCompleteViewModel* model = viewModel.get();
        // The getter holds a plain pointer; the view's own shared pointer keeps the model alive.
        bindings.BindActive(*button->GetGameObject(), Mvvm::Property<bool>(*model, "ConfirmEnabled", [model] {
            return model->ConfirmEnabled();
        }));
    }
    bindings.Build();
}

// The screen begins without its confirm button: the bound flag goes false here, and the view model
// raises it after the event.
void DioramaPlayCompleteView::Start() {
    if (viewModel)
        viewModel->SetConfirmEnabled(false);
}

void DioramaPlayCompleteView::OnBack() {
    if (Widgets::Button* button = ConfirmButton.Get())
        button->onClick.Invoke();
}

void DioramaPlayCompleteView::OnReviewRequest(
    const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args) {
    // On the game client, so the dialog still comes while this view is hidden.
    if (auto client = Game::BrimlowGameClient::Instance())
        client->StartCoroutine(OnReviewRequestRoutine(args));
}

// Static and taking its arguments by value, since the routine runs on after the caller's reference
// has ended and may outlive the view.
Engine::Routine DioramaPlayCompleteView::OnReviewRequestRoutine(
    Mvvm::InteractionEventArgs<Common::SelectDialogNotification> args) {
    co_await Engine::WaitForSecondsRealtime(0.1);
    if (!args.context)
        co_return;
    auto client = Game::BrimlowGameClient::Instance();
    BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
    Common::SelectDialogWindow* window = gui ? gui->GetOrCreateReviewDialogWindow() : nullptr;
    // Without the dialog the prompt ends here: its callback never runs.
    if (!window || !window->ViewModel())
        co_return;
    // The dialog before this one may still be fading out; it would swallow this one's show.
    Engine::Ref<Common::SelectDialogWindow> dialog(window);
    // The lambda holds its own Ref, so a window destroyed during the wait ends the loop, and the
    // check below then skips the show.
    co_await Engine::WaitWhile(
        [dialog] { return dialog && dialog->GetState() == Mvvm::WindowState::EXIT_ANIMATION_BEGIN; });
    if (dialog)
        Common::SelectDialogWindow::ShowRequest(dialog.Get(), args, true);
}

void DioramaPlayCompleteView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ConfirmButton", ConfirmButton);
}

}  // namespace Content::DioramaPlay
