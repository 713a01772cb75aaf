#pragma once

#include <string>

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class DioramaHealingMsgView;

/// The diorama's healing message on the world's foreground canvas: made once from the application's view
/// template, given the diorama's healing-message term and brought in at every play; its exit plays when the
/// diorama-complete event is ended, which also cancels an entrance still to come.
class DioramaHealingMsgEventSequence : public DioramaEventSequenceBase {
public:
    std::string HealingMsgViewTemplateResourcesPath = "Prefabs/GUI/DioramaPlay/HealingMsgView.prefab";

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;
    void Ended() override;

    /// The view's instance, once made.
    Engine::GameObject* UiTextObj() const { return uiTextObj_.Get(); }

    /// Reads "HealingMsgViewTemplateResourcesPath".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    static Engine::Routine PlayRoutine(Engine::Ref<DioramaHealingMsgEventSequence> self,
                                       Engine::Ref<VoxelDioramaWorld> world);

    Engine::Ref<Engine::GameObject> uiTextObj_;
    Engine::Ref<DioramaHealingMsgView> healingMsgView_;
};
