#pragma once

#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::Service {
class GameDataService;
}

namespace Content::Coloring {

class ColoringViewModel;

/// The completion view's view model: the celebration of a finished object (the camera glides back to the
/// start, the congratulation sound and the completion effect, the healing message after 1 s, the share
/// button 2 s later) and the share button's way on to the finished-object view. Made by its parent, the
/// colouring view model, which outlives it.
class ColoringCompleteViewModel : public Mvvm::ViewModelBase,
                                  public std::enable_shared_from_this<ColoringCompleteViewModel> {
public:
    /// The healing term of the tutorial object.
    static constexpr const char* alphacaHMId = "ColoringHM.34";
    static constexpr const char* CongratulationSfxId = "SFX_ColoringPlay_CompleteCongratulation";

    explicit ColoringCompleteViewModel(ColoringViewModel* parentColoringViewModel);

    /// Starts the celebration on the game client and returns at once; with `playCompleteEvent` false the
    /// share button shows at once. The celebration goes on when the player leaves; it ends early only when
    /// the visit has ended by the time the healing message is due, or when this view model is gone.
    void Initialize(bool playCompleteEvent);
    /// The healing message's term: "ColoringHM.34" for the tutorial object, else "ColoringHM." and a number
    /// drawn anew from the object's healing ids (start included, end excluded).
    std::string GetHealingMsgStringId() const;

    Mvvm::SimpleCommand<>& ShareCommand() { return shareCommand; }
    /// Nothing binds it.
    Mvvm::SimpleCommand<>& PlayCompleteEventCommand() { return playCompleteEventCommand; }
    Mvvm::InteractionRequest<>& ShowHealingTextRequest() { return showHealingTextRequest; }
    /// No view binds it.
    Mvvm::InteractionRequest<>& HideHealingTextRequest() { return hideHealingTextRequest; }
    Mvvm::InteractionRequest<>& ShowPlayableUIReqeust() { return showPlayableUIReqeust; }
    Mvvm::InteractionRequest<>& HideAllUIReqeust() { return hideAllUIReqeust; }

private:
    Engine::Routine DoInitialize(bool playCompleteEvent);
    void OnShareCommand();
    void OnPlayCompleteEventCommand();

    ColoringViewModel* parentColoringViewModel;
    std::shared_ptr<Service::GameDataService> gameDataService;
    Mvvm::SimpleCommand<> shareCommand;
    Mvvm::SimpleCommand<> playCompleteEventCommand;
    Mvvm::InteractionRequest<> showHealingTextRequest;
    Mvvm::InteractionRequest<> hideHealingTextRequest;
    Mvvm::InteractionRequest<> showPlayableUIReqeust;
    Mvvm::InteractionRequest<> hideAllUIReqeust;
};

}  // namespace Content::Coloring
