/*
 * Runs the celebration as a coroutine on the game client and tells the view what to show by
 * raising requests. Initialize starts DoInitialize, which either offers the share button at once
 * or hides the widgets, starts sound, camera and effect, and raises the later requests after timed
 * waits. The client runs the coroutine, so it can outlast this object and checks for that after
 * each timed wait. The healing term and the share command both read the parent's current target
 * object.
 */
#include "game/coloring/ColoringCompleteViewModel.h"

#include <string>

#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWorld.h"
#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/utils/StringUtils.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/touch/MultiFingerGesture.h"

namespace Content::Coloring {
namespace {

constexpr std::int32_t TutorialColoringObjectId = GameData::TutorialGameData::TutorialTargetColoringObjectId;

}  // namespace

ColoringCompleteViewModel::ColoringCompleteViewModel(ColoringViewModel* parent)
    : parentColoringViewModel(parent),
      shareCommand([this] { OnShareCommand(); }),
      playCompleteEventCommand([this] { OnPlayCompleteEventCommand(); }) {
    gameDataService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>();
}

void ColoringCompleteViewModel::Initialize(bool playCompleteEvent) {
    // Without a game client nothing is started and no request is raised.
    if (auto client = Game::BrimlowGameClient::Instance())
        client->StartCoroutine(DoInitialize(playCompleteEvent));
}

Engine::Routine ColoringCompleteViewModel::DoInitialize(bool playCompleteEvent) {
    // Camera gestures work again after the stroke that finished the object.
    if (::ColoringWorld* world = parentColoringViewModel->ColoringWorld()) {
        if (Touch::MultiFingerGesture* gesture = world->ColoringPlayCameraPivotMultiSet())
            gesture->SetIgnoreUpdate(false);
    }
    if (!playCompleteEvent) {
        hideHealingTextRequest.Raise();
        showPlayableUIReqeust.Raise();
        co_await Engine::NextFrame{};
        co_return;
    }
    hideAllUIReqeust.Raise();
    if (auto client = Game::BrimlowGameClient::Instance()) {
        if (const auto& audio = client->AudioService())
            audio->PlaySFX(CongratulationSfxId);
    }
    parentColoringViewModel->ResetCameraViewToInitialState(0.5f);
    if (Engine::GameObject* effect = parentColoringViewModel->CompleteEffect())
        effect->SetActive(true);
    // Taken before the first timed wait, as members may be touched after one only when this
    // pointer shows the object still exists.
    std::weak_ptr<ColoringCompleteViewModel> self = weak_from_this();
    co_await Engine::WaitForSeconds(1.0);
    // A visit that has ended meanwhile shows no message (its object is gone).
    auto alive = self.lock();
    // The order matters: the parent is reached through a member, so alive has to be tested first.
    if (!alive || !parentColoringViewModel->TargetColoringObjectGameData())
        co_return;
    showHealingTextRequest.Raise();
    // Holding the strong reference through the next wait would keep the view model alive, and the
    // expired test after it could not fire.
    alive.reset();
    co_await Engine::WaitForSeconds(2.0);
    // Only this object's existence counts here. The button request follows about 3 s after the
    // start, 1 s and then 2 s.
    if (self.expired())
        co_return;
    showPlayableUIReqeust.Raise();
    co_await Engine::NextFrame{};
}

std::string ColoringCompleteViewModel::GetHealingMsgStringId() const {
    const auto& object = parentColoringViewModel->TargetColoringObjectGameData();
    if (object && object->Id() == TutorialColoringObjectId)
        return alphacaHMId;
    // For ids 10 and 13 the number is 10, 11 or 12. Without an object both bounds are 0.
    const int start = object ? object->HealingMsgStartId() : 0;
    const int end = object ? object->HealingMsgEndId() : 0;
    // This is a reference to a builder owned elsewhere; returning by value hands the caller its
    // own copy.
    std::string& text = StringUtils::StrBuilder();
    text += GameData::ColoringObjectGameData::HelingMsgStringIdPrefix;
    text += std::to_string(Engine::Random::Range(start, end));
    return text;
}

void ColoringCompleteViewModel::OnShareCommand() {
    if (parentColoringViewModel->TargetColoringObjectGameData())
        parentColoringViewModel->StartColoringShareModeCommand().Execute();
}

void ColoringCompleteViewModel::OnPlayCompleteEventCommand() {
    // Hiding comes first, so the outcome is a visible share button and a hidden healing text.
    hideAllUIReqeust.Raise();
    showPlayableUIReqeust.Raise();
}

}  // namespace Content::Coloring
