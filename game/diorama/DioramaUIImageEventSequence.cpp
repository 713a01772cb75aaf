#include "game/diorama/DioramaUIImageEventSequence.h"

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Instantiate.h"
#include "platform/tween/TweenAnimation.h"

REGISTER_COMPONENT(DioramaUIImageEventSequence)

void DioramaUIImageEventSequence::Play(DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld,
                                       Engine::GameObject*) {
    if (!uiImageObjTemplate)
        return;
    if (!fadeObj_ && voxelDioramaWorld && voxelDioramaWorld->DioramaCanvasFG) {
        fadeObj_ =
            Engine::Instantiate(uiImageObjTemplate.Get(), voxelDioramaWorld->DioramaCanvasFG->GetTransform());
        // The template is kept inactive in the scene; its copy is what shows.
        if (fadeObj_)
            fadeObj_->SetActive(true);
    }
    if (!fadeObj_)
        return;
    // A component that has not made its tween yet makes and plays it itself when it first runs.
    for (Tween::TweenAnimation* anim : fadeObj_->GetComponents<Tween::TweenAnimation>()) {
        anim->Rewind(true);
        anim->Play();
    }
}

void DioramaUIImageEventSequence::Deserialize(Engine::FieldReader& fields) {
    fields.Read("uiImageObjTemplate", uiImageObjTemplate);
}
