#pragma once

#include "game/diorama/DioramaEventSequenceBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

/// An interface image on the world's foreground canvas, made from its template on the first play; every
/// play rewinds and plays the tween animations on the image's root.
class DioramaUIImageEventSequence : public DioramaEventSequenceBase {
public:
    /// An object of the scene (kept inactive) to copy.
    Engine::Ref<Engine::GameObject> uiImageObjTemplate;

    void Play(DioramaEventStep* parentDioramaEventStep, VoxelDioramaWorld* voxelDioramaWorld,
              Engine::GameObject* optionalSingleTargetObject) override;

    Engine::GameObject* FadeObj() const { return fadeObj_.Get(); }

    /// Reads "uiImageObjTemplate" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::GameObject> fadeObj_;
};
