#pragma once

#include <array>
#include <memory>

#include "game/ui/SelectDialogNotification.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::Service {
class GameDataService;
}

namespace Content::DioramaPlay {

class DioramaPlayViewModel;

/// The completion view's view model: it plays the diorama's completion event with the confirm button
/// hidden until the event's last step, and on confirm returns to the main view and, at a few counts of
/// completed dioramas, asks whether the player enjoys the game, leading to the store's review page or to a
/// feedback mail. Made once by its parent, the play controller, which outlives it.
class DioramaPlayCompleteViewModel : public Mvvm::ViewModelBase {
public:
    /// The counts of completed dioramas at which the review prompt comes, while it has not been agreed to.
    static constexpr std::array<std::int32_t, 5> ReviewPromptCounts = {2, 4, 10, 15, 20};

    explicit DioramaPlayCompleteViewModel(DioramaPlayViewModel* parentDioramaPlayViewModel);

    Mvvm::SimpleCommand<>& PlayCompleteEventCommand() { return playCompleteEventCommand; }
    Mvvm::SimpleCommand<>& StopCompleteEventCommand() { return stopCompleteEventCommand; }
    Mvvm::SimpleCommand<>& ConfirmCommand() { return confirmCommand; }
    Mvvm::InteractionRequest<Common::SelectDialogNotification>& ReviewRequest() { return reviewRequest; }
    bool ConfirmEnabled() const { return confirmEnabled; }
    void SetConfirmEnabled(bool enabled) { Set(confirmEnabled, enabled, "ConfirmEnabled"); }

private:
    /// Starts the event on the game client, so it plays on while the view is hidden; it ends with its world.
    void OnPlayCompleteEventCommand();
    Engine::Routine PlayCompleteEvent();
    void OnConfirmCommand();
    void OnStopCompleteEventCommand();
    void OnQuestionAnswered(const std::shared_ptr<Common::SelectDialogNotification>& answer);
    void OnReviewAnswered(const std::shared_ptr<Common::SelectDialogNotification>& answer);
    void OnFeedbackAnswered(const std::shared_ptr<Common::SelectDialogNotification>& answer);

    std::shared_ptr<Service::GameDataService> gameDataService;
    DioramaPlayViewModel* parentDioramaPlayViewModel;
    Mvvm::SimpleCommand<> playCompleteEventCommand;
    Mvvm::SimpleCommand<> stopCompleteEventCommand;
    Mvvm::InteractionRequest<Common::SelectDialogNotification> reviewRequest;
    Mvvm::SimpleCommand<> confirmCommand;
    bool confirmEnabled = false;
};

}  // namespace Content::DioramaPlay
