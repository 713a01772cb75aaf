/*
 * Wraps each thumbnail request in an operation and hands its ownership to the
 * `FrameLimitOperationManager`, so a request returns before any rendering is done.
 */
#include "game/coloring/ThumbnailOperations.h"

#include <memory>
#include <utility>

#include "game/core/utils/FrameLimitOperationManager.h"

void ThumbnailOperations::LoadTextureFromAssetOrSavedTexture(
    Engine::Ref<RenderToTextureScene> rendertoTextureScene, std::string textureFilePath,
    LoadTextureFromAssetOrSavedTextureOperation::LoadedCallback onLoaded) {
    // Without a manager nothing is queued and the callback is not called, so a caller must not
    // depend on an answer.
    if (auto manager = FrameLimitOperationManager::Instance()) {
        manager->AddOperation(std::make_unique<LoadTextureFromAssetOrSavedTextureOperation>(
            std::move(rendertoTextureScene), std::move(textureFilePath), std::move(onLoaded)));
    }
}

void ThumbnailOperations::SaveTextureFromColoringObject(
    Engine::Ref<RenderToTextureScene> rendertoTextureScene, Engine::GameObject* coloringObject,
    std::string textureFilenameOnly, SaveTextureFromColoringObjectOperation::SavedCallback onLoaded) {
    if (auto manager = FrameLimitOperationManager::Instance()) {
        // The operation keeps the object as a reference and looks it up again when its turn comes,
        // so the object must live until then to be pictured.
        manager->AddOperation(std::make_unique<SaveTextureFromColoringObjectOperation>(
            std::move(rendertoTextureScene), coloringObject, std::move(textureFilenameOnly),
            std::move(onLoaded)));
    }
}
