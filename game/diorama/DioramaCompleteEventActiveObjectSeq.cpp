/*
 * Works in two phases over the world's list: Initialize hides the objects, and Play starts one
 * coroutine per entry that shows its object after the entry's delay. Initialize has to come first,
 * or it would hide what Play has shown.
 */
#include "game/diorama/DioramaCompleteEventActiveObjectSeq.h"

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(DioramaCompleteEventActiveObjectSeq)

void DioramaCompleteEventActiveObjectSeq::Initialize(DioramaEventStep*,
                                                     VoxelDioramaWorld* voxelDioramaWorld) {
    if (!voxelDioramaWorld || !voxelDioramaWorld->ObjectInfo.CompleteEventActiveObjects)
        return;
    for (const auto& entry : *voxelDioramaWorld->ObjectInfo.CompleteEventActiveObjects) {
        if (entry.activeObject)
            entry.activeObject->SetActive(false);
    }
}

void DioramaCompleteEventActiveObjectSeq::Play(DioramaEventStep*, VoxelDioramaWorld* voxelDioramaWorld,
                                               Engine::GameObject*) {
    if (!IsActiveAndEnabled() || !voxelDioramaWorld ||
        !voxelDioramaWorld->ObjectInfo.CompleteEventActiveObjects)
        return;
    // Loops over a copy, so changes to the world's list while coroutines are being started cannot
    // disturb the iteration.
    const auto entries = *voxelDioramaWorld->ObjectInfo.CompleteEventActiveObjects;
    for (const auto& entry : entries) {
        if (entry.activeObject)
            StartCoroutine(ShowAfter(entry.Delay, entry.activeObject));
    }
}

Engine::Routine DioramaCompleteEventActiveObjectSeq::ShowAfter(float delay,
                                                               Engine::Ref<Engine::GameObject> activeObject) {
    // A delay of zero or less skips the wait altogether.
    if (delay > 0.0f)
        co_await Engine::WaitForSeconds(delay);
    // The object may have been destroyed during the wait.
    if (activeObject)
        activeObject->SetActive(true);
}
