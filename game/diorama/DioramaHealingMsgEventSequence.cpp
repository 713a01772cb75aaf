/*
 * Shows the healing message in a routine on this component and takes it away in Ended. Play makes
 * the view if there is none yet, waits one frame, sets the text's term and restarts the entrance.
 * The view is kept in `uiTextObj_` and `healingMsgView_`, which later plays reuse and Ended reads
 * to find the exit tween.
 */
#include "game/diorama/DioramaHealingMsgEventSequence.h"

#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataService.h"
#include "game/diorama/DioramaHealingMsgView.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Template.h"

REGISTER_COMPONENT(DioramaHealingMsgEventSequence)

void DioramaHealingMsgEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld,
                                          Engine::GameObject*) {
    // The raw pointers become Refs here, which lets the routine test after its wait whether the
    // sequence and the view still exist.
    StartCoroutine(PlayRoutine(this, voxelDioramaWorld));
}

Engine::Routine DioramaHealingMsgEventSequence::PlayRoutine(Engine::Ref<DioramaHealingMsgEventSequence> self,
                                                            Engine::Ref<VoxelDioramaWorld> world) {
    if (!self || self->HealingMsgViewTemplateResourcesPath.empty())
        co_return;
    auto client = Content::Game::BrimlowGameClient::Instance();
    std::shared_ptr<Engine::Template> view;
    if (client && client->LocalResources())
        view =
            client->LocalResources()->LoadAsset<Engine::Template>(self->HealingMsgViewTemplateResourcesPath);
    // A living instance is used again, so repeated plays do not stack messages on the canvas. A
    // template that is a scene is refused.
    if (view && !view->IsScene() && !self->uiTextObj_ && world && world->DioramaCanvasFG) {
        Engine::GameObject* instance = Engine::Instantiate(view, world->DioramaCanvasFG->GetTransform());
        self->uiTextObj_ = instance;
        self->healingMsgView_ = instance ? instance->GetComponent<DioramaHealingMsgView>() : nullptr;
    }
    // A view lacking even one of its five parts gets neither a term nor an entrance.
    if (!self->healingMsgView_ || !self->healingMsgView_->IsAllPropertyValid())
        co_return;
    co_await Engine::NextFrame{};
    // The sequence or the view may have been destroyed during the frame's wait.
    if (!self || !self->healingMsgView_)
        co_return;
    DioramaHealingMsgView& msg = *self->healingMsgView_;
    // The term goes in before the entrance starts. If the world or the game data is missing, the
    // term is left as it is and the entrance still plays.
    if (msg.Localize && world && world->IsInitialized() && client && client->GameDataService()) {
        if (auto diorama = client->GameDataService()->GetDioramaGameData(world->DioramaId()))
            msg.Localize->SetTerm(diorama->HealingMsgStringId());
    }
    if (Tween::TweenAnimation* start = msg.TweenAnimStart.Get()) {
        // The tween is made on first use; later plays find it and run it again from the start.
        if (!start->GetTween())
            start->CreateTween();
        start->Restart(true);
    }
}

void DioramaHealingMsgEventSequence::Ended() {
    // An entrance still to come would bring the message back after its exit and leave it on screen.
    StopAllCoroutines();
    DioramaHealingMsgView* view = healingMsgView_.Get();
    // Without an earlier play there is no view, and ending then does nothing more.
    if (!view || !view->IsAllPropertyValid() || !view->TweenAnimEnd)
        return;
    Tween::TweenAnimation* exit = view->TweenAnimEnd.Get();
    if (!exit->GetTween())
        exit->CreateTween();
    exit->Play();
}

void DioramaHealingMsgEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("HealingMsgViewTemplateResourcesPath", HealingMsgViewTemplateResourcesPath);
}
