/*
 * Runs the end of a diorama: the completion event, the return from it, and the review prompts.
 * Playing clears the confirm flag, awaits the world's event and sets the flag again. Confirming
 * executes the stop command, which first has the parent stop the event and then decides from the
 * saved player data and the completed count whether to ask. Each prompt is raised with a callback,
 * so the dialogs form a chain: one question, then either a review offer or a feedback offer.
 */
#include "game/diorama/DioramaPlayCompleteViewModel.h"

#include <algorithm>

#include "game/core/BrimlowGameClient.h"
#include "game/core/utils/EmailUtils.h"
#include "game/data/GameDataService.h"
#include "game/data/PlayerGameData.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "game/ui/LocStrings.h"
#include "platform/mvvm/ApplicationContext.h"

namespace Content::DioramaPlay {
namespace {

using Common::SelectDialogNotification;

// The answer handlers act on these two results only, so a dialog that ends with another value ends
// the chain.
constexpr int ResultConfirm = -1;
constexpr int ResultCancel = -2;

/// A prompt dialog: no title, no image, no neutral button; a touch outside cancels it.
std::shared_ptr<SelectDialogNotification> PromptDialog(const L10n::LocalizedString& message,
                                                       const L10n::LocalizedString& confirm,
                                                       const L10n::LocalizedString& cancel) {
    return std::make_shared<SelectDialogNotification>("", message.ToString(), confirm.ToString(),
                                                      cancel.ToString(), nullptr, true);
}

}  // namespace

// The commands capture this, so the object must stay at one address for as long as they can run.
DioramaPlayCompleteViewModel::DioramaPlayCompleteViewModel(DioramaPlayViewModel* parent)
    : parentDioramaPlayViewModel(parent),
      playCompleteEventCommand([this] { OnPlayCompleteEventCommand(); }),
      stopCompleteEventCommand([this] { OnStopCompleteEventCommand(); }),
      confirmCommand([this] { OnConfirmCommand(); }) {
    gameDataService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>();
}

void DioramaPlayCompleteViewModel::OnPlayCompleteEventCommand() {
    auto client = Game::BrimlowGameClient::Instance();
    if (!client)
        return;
    // The world guards the routine: once its scene is gone no further step of its event runs.
    client->StartCoroutine(PlayCompleteEvent(), parentDioramaPlayViewModel->TargetVoxelDioramaWorld());
}

// Without a world there is nothing to await, and the flag goes from false straight to true.
Engine::Routine DioramaPlayCompleteViewModel::PlayCompleteEvent() {
    SetConfirmEnabled(false);
    if (::VoxelDioramaWorld* world = parentDioramaPlayViewModel->TargetVoxelDioramaWorld())
        co_await world->PlayDioramaCompleteEvent();
    SetConfirmEnabled(true);
}

void DioramaPlayCompleteViewModel::OnConfirmCommand() {
    stopCompleteEventCommand.Execute();
}

void DioramaPlayCompleteViewModel::OnStopCompleteEventCommand() {
    // Stopping comes before the checks, so the event is left whether or not a prompt follows.
    parentDioramaPlayViewModel->StopDioramaCompleteEventCommand().Execute();
    auto player = gameDataService ? gameDataService->GetPlayerGameData() : nullptr;
    if (!player || player->ReviewRequestConfirmed())
        return;
    // A player was found, so gameDataService is known to be set here. A count of 4 is in the list
    // and raises the question; 5 is not and ends the method.
    const std::int32_t completed = gameDataService->GetCompletedDioramaCount();
    if (std::find(ReviewPromptCounts.begin(), ReviewPromptCounts.end(), completed) ==
        ReviewPromptCounts.end())
        return;
    reviewRequest.Raise(
        PromptDialog(LocStrings::Review_FunQuestion_Msg, LocStrings::Review_FunQuestion_Btn_Positive,
                     LocStrings::Review_FunQuestion_Btn_Negative),
        [this](const auto& answer) { OnQuestionAnswered(answer); });
}

// Confirm leads to the review offer and cancel to the feedback offer. Neither answer is stored, so
// a later listed count can ask again.
void DioramaPlayCompleteViewModel::OnQuestionAnswered(
    const std::shared_ptr<SelectDialogNotification>& answer) {
    if (answer->DialogResult() == ResultConfirm) {
        reviewRequest.Raise(
            PromptDialog(LocStrings::Review_RequestReview_Msg, LocStrings::Review_RequestReview_Btn_Positive,
                         LocStrings::Review_RequestReview_Btn_Negative),
            [this](const auto& review) { OnReviewAnswered(review); });
    } else if (answer->DialogResult() == ResultCancel) {
        reviewRequest.Raise(PromptDialog(LocStrings::Review_RequestFeedback_Msg,
                                         LocStrings::Review_RequestFeedback_Btn_Positive,
                                         LocStrings::Review_RequestFeedback_Btn_Negative),
                            [this](const auto& feedback) { OnFeedbackAnswered(feedback); });
    }
}

// Only agreement is recorded. After a refusal at 4 completed dioramas the flag stays unset, and
// the question can come back at 10.
void DioramaPlayCompleteViewModel::OnReviewAnswered(const std::shared_ptr<SelectDialogNotification>& answer) {
    if (answer->DialogResult() != ResultConfirm)
        return;
    if (auto player = gameDataService ? gameDataService->GetPlayerGameData() : nullptr)
        player->ConfirmReviewRequest();
    if (auto client = Game::BrimlowGameClient::Instance())
        client->OpenReview();
}

// Agreeing to send feedback does not set the review flag, so it does not stop later prompts.
void DioramaPlayCompleteViewModel::OnFeedbackAnswered(
    const std::shared_ptr<SelectDialogNotification>& answer) {
    if (answer->DialogResult() == ResultConfirm)
        EmailUtils::SendEmailForFeedback(LocStrings::CS_EmailTitle_Feedback.ToString(),
                                         LocStrings::CS_Email_WriteHere.ToString());
}

}  // namespace Content::DioramaPlay
