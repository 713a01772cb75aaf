/*
 * Switches the world's complete-state objects off in Initialize and on in Play, all at once and
 * without delays. Both skip empty entries and do nothing when the world has no list.
 */
#include "game/diorama/DioramaCompleteStateActiveObjectSeq.h"

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(DioramaCompleteStateActiveObjectSeq)

void DioramaCompleteStateActiveObjectSeq::Initialize(DioramaEventStep*,
                                                     VoxelDioramaWorld* voxelDioramaWorld) {
    if (!voxelDioramaWorld || !voxelDioramaWorld->ObjectInfo.CompleteStateActiveObjects)
        return;
    for (const auto& o : *voxelDioramaWorld->ObjectInfo.CompleteStateActiveObjects) {
        if (o)
            o->SetActive(false);
    }
}

void DioramaCompleteStateActiveObjectSeq::Play(DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld,
                                               Engine::GameObject*) {
    // A disabled component shows nothing, whereas Initialize hides the objects without asking
    // whether the component is enabled.
    if (!IsActiveAndEnabled() || !voxelDioramaWorld ||
        !voxelDioramaWorld->ObjectInfo.CompleteStateActiveObjects)
        return;
    for (const auto& o : *voxelDioramaWorld->ObjectInfo.CompleteStateActiveObjects) {
        if (o)
            o->SetActive(true);
    }
}
