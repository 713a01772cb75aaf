#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/utils/FrameLimitOperation.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine
class RenderToTextureScene;

/// A thumbnail by asset path: "<path>.png" in the data directory when it exists; otherwise the colouring
/// object's template is loaded from the content bundles, shown with its saved progress (from a copy of the
/// record, never repaired, so its progress file stays as it is) or uncoloured, rendered on the rig, saved
/// under the path and destroyed. The callback gets the picture, or none when it cannot be had.
class LoadTextureFromAssetOrSavedTextureOperation : public FrameLimitOperation {
public:
    using LoadedCallback = std::function<void(std::shared_ptr<Engine::Texture2D> texture)>;

    LoadTextureFromAssetOrSavedTextureOperation(Engine::Ref<RenderToTextureScene> rendertoTextureScene,
                                                std::string textureFilePath, LoadedCallback onLoaded);

    const std::string& TextureFilePath() const { return shared_->textureFilePath; }

    /// The first call starts the work; every call reports whether it is still under way.
    bool Update() override;
    bool IsDone() override { return shared_->isDone; }

private:
    /// What the operation and the work it starts share; the work may outlive the operation.
    struct Shared {
        Engine::Ref<RenderToTextureScene> rendertoTextureScene;
        std::string textureFilePath;
        LoadedCallback onLoaded;
        bool isDone = false;
        void Finish(std::shared_ptr<Engine::Texture2D> texture);
    };
    /// The loaded template's copy, shown as its progress says, on the rig.
    static void RenderTemplateCopy(const std::shared_ptr<Shared>& shared, Engine::GameObject* copy);

    std::shared_ptr<Shared> shared_;
    bool isInProgress_ = false;
};
