/*
 * Renders one model on the rig in two steps with a frame between them. `RenderModel` poses the
 * model, activates the rig, frames it with the camera and starts `SaveAndRestore` on the game
 * client; that routine saves the picture, removes the model and resets the rig before it calls
 * back. The rig and its pivot are shared by all renders, so one must finish before the next
 * starts: a second one would otherwise record the raised pivot as the place to return to.
 */
#include "game/coloring/RenderToTextureScene.h"

#include <algorithm>
#include <utility>

#include "game/coloring/TextureUtils.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/BrimlowGameClient.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"

REGISTER_COMPONENT(RenderToTextureScene)

namespace {

/// Added to the framing zoom; the rig leaves no margin.
constexpr float CameraZoomPadding = 0.0f;
constexpr float ThumbViewMagicFactor = 0.7f;

/// The step after the framing frame: the picture, then the rig as it was.
Engine::Routine SaveAndRestore(Engine::Ref<RenderToTextureScene> rig, Engine::Ref<Engine::GameObject> model,
                               std::string fileName, Engine::Vector3 pivotPosition,
                               RenderToTextureScene::RenderedCallback done) {
    // The rig, its camera or the model may be gone after this wait, so each reference is checked
    // again below.
    co_await Engine::NextFrame{};
    std::shared_ptr<Engine::Texture2D> texture;
    if (rig && rig->renderToTextureCamera)
        texture =
            TextureUtils::SaveRenderTrxtureToPNGPlatformSavePath(rig->renderToTextureCamera.Get(), fileName);
    if (Engine::GameObject* placed = model.Get()) {
        // Detached before it is destroyed, so the model is no longer a child of the rig when the
        // rig is deactivated.
        placed->GetTransform()->SetParent(nullptr);
        Engine::Object::Destroy(placed);
    }
    if (RenderToTextureScene* scene = rig.Get()) {
        // Without this each render would start from a pivot already raised by the models before
        // it.
        if (Touch::PitchYaw* pivot = scene->cameraPivotPitchYaw.Get())
            pivot->GetTransform()->SetPosition(pivotPosition);
        scene->GetGameObject()->SetActive(false);
    }
    // Called last, so a callback that starts another render finds the rig already reset.
    if (done)
        done(std::move(texture));
}

}  // namespace

// A 10 x 20 x 5 grid gives 20 * 0.7 + 0 = 14.
float RenderToTextureScene::FramingZoom(const VoxelColoringStructure::Size& size) {
    return static_cast<float>(std::max({size.x, size.y, size.z})) * ThumbViewMagicFactor + CameraZoomPadding;
}

void RenderToTextureScene::RenderModel(Engine::GameObject* model, std::string fileName,
                                       RenderedCallback done) {
    // Keeps its default when the model has no voxel component or no content.
    VoxelColoringStructure::Size size;
    if (auto* voxels = model->GetComponent<VoxelColoringObject>()) {
        voxels->SetNumberToGrayValue(1.0f);
        if (const auto& content = voxels->GetVoxelColoringStructure())
            size = content->voxelSize;
    }
    model->GetTransform()->SetParent(GetTransform(), false);
    model->GetTransform()->SetLocalPosition(Engine::Vector3::Zero());
    GetGameObject()->SetActive(true);

    const float zoom = FramingZoom(size);
    if (Engine::Camera* camera = renderToTextureCamera.Get()) {
        if (auto* cameraZoom = camera->GetComponent<Touch::CameraZoom>()) {
            // The range is replaced before the zoom is set, so the limits of the previous model do
            // not apply to this one. A zoom of 14 gives the range 2.8 to 14.
            cameraZoom->SetZoomMin(zoom * 0.2f);
            cameraZoom->SetZoomMax(zoom);
            cameraZoom->SetZoom(zoom);
        }
    }
    Engine::Vector3 pivotPosition;
    if (Touch::PitchYaw* pivot = cameraPivotPitchYaw.Get()) {
        Engine::Transform* t = pivot->GetTransform();
        pivotPosition = t->Position();
        // Integer division: a height of 7 raises the pivot by 3, not 3.5.
        t->SetPosition(pivotPosition + Engine::Vector3(0.0f, static_cast<float>(size.y / 2), 0.0f));
    }
    auto client = Content::Game::BrimlowGameClient::Instance();
    if (!client) {
        if (done)
            done(nullptr);
        return;
    }
    client->StartCoroutine(SaveAndRestore(Engine::Ref<RenderToTextureScene>(this),
                                          Engine::Ref<Engine::GameObject>(model), std::move(fileName),
                                          pivotPosition, std::move(done)));
}

void RenderToTextureScene::Deserialize(Engine::FieldReader& fields) {
    fields.Read("renderToTextureCamera", renderToTextureCamera);
    fields.Read("cameraPivotPitchYaw", cameraPivotPitchYaw);
}
