#pragma once

#include <string>

#include "game/coloring/LoadTextureFromAssetOrSavedTextureOperation.h"
#include "game/coloring/SaveTextureFromColoringObjectOperation.h"
#include "platform/engine/Ref.h"

/// The per-frame operation queue's thumbnail operations: each makes its operation from the arguments and
/// queues it on the `FrameLimitOperationManager`, behind those already waiting.
class ThumbnailOperations {
public:
    static void LoadTextureFromAssetOrSavedTexture(
        Engine::Ref<RenderToTextureScene> rendertoTextureScene, std::string textureFilePath,
        LoadTextureFromAssetOrSavedTextureOperation::LoadedCallback onLoaded);
    static void SaveTextureFromColoringObject(Engine::Ref<RenderToTextureScene> rendertoTextureScene,
                                              Engine::GameObject* coloringObject,
                                              std::string textureFilenameOnly,
                                              SaveTextureFromColoringObjectOperation::SavedCallback onLoaded);
};
