#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine
namespace Touch {
class CameraZoom;
class PitchYaw;
}  // namespace Touch

/// The thumbnail tool's scene settings: which colouring objects to picture, where the pictures go, the rig
/// and the naming ("Tmb_" + name + "_C" for the coloured picture, "_NC" for the not coloured one). It
/// carries data only.
class ColoringObjectThumbScene : public Engine::Component {
public:
    std::vector<std::string> assetPathList;
    std::string outputPath;
    bool useDefaultPath = true;
    Engine::Ref<Engine::Camera> renderToTextureCamera;
    Engine::Ref<Engine::GameObject> cameraPivot;
    Engine::Ref<Touch::PitchYaw> cameraPivotPitchYaw;
    Engine::Ref<Touch::CameraZoom> cameraZoom;
    float cameraZoomPadding = 0.0f;
    float thumbViewMagicFactor = 0.7f;
    std::string prefix = "Tmb_";
    std::string suffixColored = "_C";
    std::string suffixNotColored = "_NC";
    Engine::Ref<Engine::GameObject> thumbPreviewColoringObj;
    float initialPitch = 45.0f;
    float initialYaw = 45.0f;
    Engine::Ref<Engine::GameObject> OutlineCreatorObject;

    /// Reads every field above by its name (objects and components as references).
    void Deserialize(Engine::FieldReader& fields) override;
};
