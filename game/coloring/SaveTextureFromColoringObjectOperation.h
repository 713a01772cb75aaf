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

/// A thumbnail of a colouring object as it is now: the object goes on the render rig, its picture is saved
/// as "<asset name>.png" in the data directory and the object is destroyed. The callback gets the picture
/// and the name (none and "" without an object, or when no picture could be made).
class SaveTextureFromColoringObjectOperation : public FrameLimitOperation {
public:
    using SavedCallback =
        std::function<void(std::shared_ptr<Engine::Texture2D> texture, const std::string& name)>;

    SaveTextureFromColoringObjectOperation(Engine::Ref<RenderToTextureScene> rendertoTextureScene,
                                           Engine::GameObject* coloringObject, std::string assetName,
                                           SavedCallback onSaved);

    /// The first call starts the work; every call reports whether it is still under way.
    bool Update() override;
    bool IsDone() override { return *isDone_; }

private:
    Engine::Ref<RenderToTextureScene> rendertoTextureScene_;
    std::string assetName_;
    SavedCallback onSaved_;
    /// Shared with the routine that finishes the work, which may outlive the operation.
    std::shared_ptr<bool> isDone_ = std::make_shared<bool>(false);
    bool isInProgress_ = false;
    Engine::Ref<Engine::GameObject> curTargetObject_;
};
