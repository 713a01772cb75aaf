/*
 * Turns the requests of the theme view model into actions on the diorama list, the download window
 * and the notice dialog. OnCreate makes the view model, binds its four requests and then gives it
 * to the list; each request arrives in a handler of its own. In the other direction, becoming
 * visible executes the view model's command that looks for a new diorama. The windows come from
 * the GUI manager, which is looked up anew for each request.
 */
#include "game/lobby/ThemeView.h"

#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaGameData.h"
#include "game/lobby/DioramaDownloadViewModel.h"
#include "game/lobby/DioramaDownloadWindow.h"
#include "game/lobby/DioramaListView.h"
#include "game/lobby/ThemeViewModel.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/views/BindingSet.h"

REGISTER_COMPONENT(Content::Lobby::ThemeView)

namespace Content::Lobby {
namespace {

// Null both without a game client and with a client that has no GUI manager, so callers need just
// one test.
BrimlowGUIManager* GuiManager() {
    auto client = Game::BrimlowGameClient::Instance();
    return client ? client->GUIManager().Get() : nullptr;
}

}  // namespace

void ThemeView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("DioramaListView", DioramaListView);
}

void ThemeView::OnCreate() {
    viewModel = std::make_shared<ThemeViewModel>();
    Mvvm::BindingSet& bindings = CreateBindingSet(viewModel);
    // The requests are bound before the list receives the view model, so a request raised through
    // the list finds its handler in place.
    bindings.BindRequest(viewModel->ReloadDioramaListRequest(),
                         [this](const auto& args) { OnReloadDioramaListRequest(args); });
    bindings.BindRequest(viewModel->DioramaDownloadRequest(),
                         [this](const auto& args) { OnDioramaDownloadRequest(args); });
    bindings.BindRequest(viewModel->DioramaUpdateNoticeDialogRequest(),
                         [this](const auto& args) { OnDioramaUpdateNoticeDialogRequest(args); });
    bindings.BindRequest(viewModel->DioramaThumbFocus(),
                         [this](const auto& args) { OnDioramaThumbFocus(args); });
    bindings.Build();
    if (DioramaListView)
        DioramaListView->SetViewModel(viewModel);
}

void ThemeView::OnVisibilityChanged() {
    // viewModel is null until OnCreate has run, so an earlier visibility change does nothing.
    // Hiding the tab also ends up here, which is why Visibility() is tested.
    if (viewModel && IsActiveAndEnabled() && Visibility())
        viewModel->OpenThemeCategoryListCommand().Execute();
}

void ThemeView::OnReloadDioramaListRequest(const Mvvm::InteractionEventArgs<>&) {
    // Handing over the same view model again is what makes the list rebuild its rows.
    if (DioramaListView)
        DioramaListView->SetViewModel(viewModel);
}

void ThemeView::OnDioramaDownloadRequest(const Mvvm::InteractionEventArgs<GameData::DioramaGameData>& args) {
    if (!args.context)
        return;
    BrimlowGUIManager* gui = GuiManager();
    Common::DioramaDownloadWindow* window = gui ? gui->GetOrCreateDioramaDownloadWindow() : nullptr;
    // A window without its view model could not be told which diorama to load, so it is not shown
    // at all.
    if (!window || !window->ViewModel())
        return;
    // The target is set before Show, so the window does not appear with the diorama of an earlier
    // request.
    window->ViewModel()->SetTargetDioramaContent(args.context);
    window->Show();
}

void ThemeView::OnDioramaUpdateNoticeDialogRequest(
    const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args) {
    if (!args.context)
        return;
    BrimlowGUIManager* gui = GuiManager();
    // Without the dialog the notice is answered as cancelled, which asks for nothing.
    Common::SelectDialogWindow::ShowRequest(gui ? gui->GetOrCreateConfirmDialogWindow() : nullptr, args,
                                            true);
}

void ThemeView::OnDioramaThumbFocus(
    const Mvvm::InteractionEventArgs<GameFramework::IntValueNotification>& args) {
    // The value is a diorama id, not a position in the list.
    if (args.context && DioramaListView)
        DioramaListView->JumpToDioramaThumb(args.context->Value());
}

}  // namespace Content::Lobby
