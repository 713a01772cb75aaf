/*
 * Carries out the finished-object view's commands by calling back into the parent colouring view
 * model, which holds the object and the camera. Recolouring passes through a question, its answer
 * and a one-frame coroutine; the share movie is a timed coroutine of camera moves. Callbacks and
 * coroutines keep a weak reference to this object, so it must be owned by a shared_ptr: otherwise
 * that reference is empty and they end without effect.
 */
#include "game/coloring/ColoringShareViewModel.h"

#include <string>

#include "game/coloring/ColoringViewModel.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/SpriteAtlasService.h"
#include "game/data/GameDataService.h"
#include "game/ui/LocStrings.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/mvvm/ApplicationContext.h"

namespace Content::Coloring {

ColoringShareViewModel::ColoringShareViewModel(ColoringViewModel* parent)
    : parentColoringViewModel(parent),
      recolorCommand([this] { OnRecolorCommand(); }),
      backToLobbyCommand([this] { OnBackToLobbyCommand(); }),
      playShareMovieCommand([this] { OnPlayShareMovie(); }) {
    auto& context = Mvvm::ApplicationContext::GetApplicationContext();
    gameDataService = context.GetService<Service::GameDataService>();
    spriteAtlasService = context.GetService<Service::SpriteAtlasService>();
}

void ColoringShareViewModel::Update() {
    parentColoringViewModel->UpdateColoringGrayColor();
}

void ColoringShareViewModel::OnBackToLobbyCommand() {
    parentColoringViewModel->BackToPrevStateCommand().Execute();
}

void ColoringShareViewModel::OnRecolorCommand() {
    // Disabled before the question is raised, so that a second press cannot open a second dialog.
    recolorCommand.SetEnabled(false);
    Common::SelectDialogNotification::SpriteHandle image;
    if (spriteAtlasService)
        image = spriteAtlasService->GetSprite(Service::SpriteAtlasService::PreLoadAtlasPath_BuiltInUI,
                                              RecolorImageSpriteName);
    auto question = std::make_shared<Common::SelectDialogNotification>(
        std::string(), LocStrings::Recolor_Msg.ToString(), LocStrings::Btn_OK.ToString(),
        LocStrings::Recolor_Cancel.ToString(), image, true);
    // The dialog may outlive this view model; a strong reference in the callback would keep it
    // alive for as long as the question is held.
    std::weak_ptr<ColoringShareViewModel> self = weak_from_this();
    recolorSelectDialogWindowOpenRequest.Raise(
        question, [self](const std::shared_ptr<Common::SelectDialogNotification>& answer) {
            if (auto alive = self.lock(); alive && answer)
                alive->OnRecolorAnswered(*answer);
        });
}

void ColoringShareViewModel::OnRecolorAnswered(const Common::SelectDialogNotification& answer) {
    // Enabled before the result is looked at, so that a declined question can be asked again.
    recolorCommand.SetEnabled(true);
    if (answer.DialogResult() != -1)
        return;
    if (auto client = Game::BrimlowGameClient::Instance())
        client->StartCoroutine(RecolorPlay());
}

Engine::Routine ColoringShareViewModel::RecolorPlay() {
    std::weak_ptr<ColoringShareViewModel> self = weak_from_this();
    co_await Engine::NextFrame{};
    // The parent is reached through this object, so the weak reference has to be tested after the
    // wait and before the member is read.
    if (!self.expired())
        parentColoringViewModel->Recolor();
}

void ColoringShareViewModel::OnPlayShareMovie() {
    if (auto client = Game::BrimlowGameClient::Instance())
        client->StartCoroutine(DoPlayShareMovie());
}

Engine::Routine ColoringShareViewModel::DoPlayShareMovie() {
    std::weak_ptr<ColoringShareViewModel> self = weak_from_this();
    hideAllUIRequest.Raise();
    parentColoringViewModel->ResetCameraViewToInitialState(0.1f);
    // Waits as long as the camera glide takes, because the rotation below starts from the yaw it
    // finds.
    co_await Engine::WaitForSeconds(0.1);
    if (self.expired())
        co_return;
    parentColoringViewModel->PlayObjectRotation(5.0f);
    parentColoringViewModel->StartTimeFlowRecorveryColoringProgress(5.0f);
    // The turn, the colour recovery and this wait all last 5 seconds, so the share controls return
    // as the movie ends.
    co_await Engine::WaitForSeconds(5.0);
    if (!self.expired())
        showShareUIRequest.Raise();
}

}  // namespace Content::Coloring
