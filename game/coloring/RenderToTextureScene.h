#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/coloring/voxel/VoxelColoringStructure.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
class GameObject;
class Texture2D;
}  // namespace Engine
namespace Touch {
class PitchYaw;
}

/// The rig the thumbnail operations render a colouring object on: a camera that draws into its target
/// texture (with the touch kit's zoom component) on a pivot the camera turns around. Its object stays
/// inactive except while a model is on it.
class RenderToTextureScene : public Engine::Component {
public:
    using RenderedCallback = std::function<void(std::shared_ptr<Engine::Texture2D> texture)>;

    Engine::Ref<Engine::Camera> renderToTextureCamera;
    Engine::Ref<Touch::PitchYaw> cameraPivotPitchYaw;

    /// The zoom that frames a model of that grid size: its longest edge times 0.7.
    static float FramingZoom(const VoxelColoringStructure::Size& size);

    /// Puts the model on the rig (numbers greyed out, at the rig's origin), zooms to it and raises the pivot
    /// by half its height; in the next frame, on the game client, saves the camera's picture as the PNG
    /// `fileName` in the data directory, destroys the model, puts the pivot back and deactivates the rig,
    /// then gives the picture to `done` (none when it could not be made).
    void RenderModel(Engine::GameObject* model, std::string fileName, RenderedCallback done);

    /// Reads "renderToTextureCamera" and "cameraPivotPitchYaw" (references).
    void Deserialize(Engine::FieldReader& fields) override;
};
