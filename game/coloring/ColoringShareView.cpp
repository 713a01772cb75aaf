/*
 * Connects the finished-object view to its view model. OnCreate turns the model's show and hide
 * requests into SetShareUIActive calls, passes the recolour question on to a dialog window and
 * ties two buttons to commands. Update then drives the view model each frame while the view is
 * visible. The data context has to be set before OnCreate runs: without a view model nothing is
 * bound and Update does nothing.
 */
#include "game/coloring/ColoringShareView.h"

#include "game/coloring/ColoringShareViewModel.h"
#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"

REGISTER_COMPONENT(Content::Coloring::ColoringShareView)

namespace Content::Coloring {

void ColoringShareView::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<ColoringShareViewModel>();
    if (!viewModel)
        return;
    Mvvm::BindingSet& bindings = CreateBindingSet();
    bindings.BindRequest(viewModel->ShowShareUIRequest(), [this](const auto&) { SetShareUIActive(true); });
    bindings.BindRequest(viewModel->HideShareUIRequest(), [this](const auto&) { SetShareUIActive(false); });
    // The share movie raises this before the camera moves, and raises the show request when it
    // ends; here it has the same effect as the plain hide request.
    bindings.BindRequest(viewModel->HideAllUIRequest(), [this](const auto&) { SetShareUIActive(false); });
    bindings.BindRequest(viewModel->RecolorSelectDialogWindowOpenRequest(), [](const auto& request) {
        auto client = Game::BrimlowGameClient::Instance();
        BrimlowGUIManager* gui = client ? client->GUIManager().Get() : nullptr;
        // The request is passed on even without a client or GUI manager, with a null window in
        // place of the dialog.
        Common::SelectDialogWindow::ShowRequest(
            gui ? gui->GetOrCreateImageConfirmCancelDialogWindow() : nullptr, request, true);
    });
    if (Widgets::Button* button = backButton.Get())
        bindings.BindButton(*button, viewModel->BackToLobbyCommand());
    if (Widgets::Button* button = recoloringButton.Get())
        bindings.BindButton(*button, viewModel->RecolorCommand());
    bindings.Build();
}

void ColoringShareView::Update() {
    if (viewModel && Visibility())
        viewModel->Update();
}

void ColoringShareView::SetShareUIActive(bool active) {
    // Each reference is tested by itself, so a control that is not set does not keep the others
    // from switching.
    if (Engine::RectTransform* group = shareGroup.Get())
        group->GetGameObject()->SetActive(active);
    if (Widgets::Button* button = backButton.Get())
        button->GetGameObject()->SetActive(active);
    if (Widgets::Button* button = recoloringButton.Get())
        button->GetGameObject()->SetActive(active);
}

void ColoringShareView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("backButton", backButton);
    fields.Read("recoloringButton", recoloringButton);
    fields.Read("shareGroup", shareGroup);
    fields.Read("saveButton", saveButton);
    fields.Read("instagramButton", instagramButton);
    fields.Read("facebookButton", facebookButton);
    fields.Read("etcButton", etcButton);
}

}  // namespace Content::Coloring
