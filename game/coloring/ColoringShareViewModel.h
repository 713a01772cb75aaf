#pragma once

#include <memory>

#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::Common {
class SelectDialogNotification;
}
namespace Content::Service {
class GameDataService;
class SpriteAtlasService;
}  // namespace Content::Service

namespace Content::Coloring {

class ColoringViewModel;

/// The finished-object view's view model: back to the state the screen was entered from, and recolouring
/// from nothing after a confirmed question. Made by its parent, the colouring view model, which outlives
/// it. Per frame while its view is shown it keeps the number shade on the zoom.
class ColoringShareViewModel : public Mvvm::ViewModelBase,
                               public std::enable_shared_from_this<ColoringShareViewModel> {
public:
    static constexpr const char* RecolorImageSpriteName = "IconBreak";

    explicit ColoringShareViewModel(ColoringViewModel* parentColoringViewModel);

    /// The number shade from the zoom (the finished-object view calls it every frame).
    void Update();

    Mvvm::SimpleCommand<>& RecolorCommand() { return recolorCommand; }
    Mvvm::SimpleCommand<>& BackToLobbyCommand() { return backToLobbyCommand; }
    /// Nothing binds it.
    Mvvm::SimpleCommand<>& PlayShareMovieCommand() { return playShareMovieCommand; }
    /// The recolour question.
    Mvvm::InteractionRequest<Common::SelectDialogNotification>& RecolorSelectDialogWindowOpenRequest() {
        return recolorSelectDialogWindowOpenRequest;
    }
    Mvvm::InteractionRequest<>& HideAllUIRequest() { return hideAllUIRequest; }
    Mvvm::InteractionRequest<>& ShowShareUIRequest() { return showShareUIRequest; }
    Mvvm::InteractionRequest<>& HideShareUIRequest() { return hideShareUIRequest; }

    /// Asks whether to recolour; the command stays disabled until the question is answered.
    void OnRecolorCommand();
    /// Back to the lobby or diorama play, whichever the screen was entered from.
    void OnBackToLobbyCommand();
    /// One frame, then the colouring view model recolours.
    Engine::Routine RecolorPlay();

private:
    void OnRecolorAnswered(const Common::SelectDialogNotification& answer);
    void OnPlayShareMovie();
    Engine::Routine DoPlayShareMovie();

    ColoringViewModel* parentColoringViewModel;
    std::shared_ptr<Service::GameDataService> gameDataService;
    std::shared_ptr<Service::SpriteAtlasService> spriteAtlasService;
    Mvvm::SimpleCommand<> recolorCommand;
    Mvvm::SimpleCommand<> backToLobbyCommand;
    Mvvm::SimpleCommand<> playShareMovieCommand;
    Mvvm::InteractionRequest<Common::SelectDialogNotification> recolorSelectDialogWindowOpenRequest;
    Mvvm::InteractionRequest<> hideAllUIRequest;
    Mvvm::InteractionRequest<> showShareUIRequest;
    Mvvm::InteractionRequest<> hideShareUIRequest;
};

}  // namespace Content::Coloring
