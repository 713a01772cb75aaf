/*
 * Fills the thumbnail tool's settings component from its stored fields and does no other work.
 */
#include "game/coloring/ColoringObjectThumbScene.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/touch/CameraZoom.h"
#include "platform/touch/PitchYaw.h"

REGISTER_COMPONENT(ColoringObjectThumbScene)

void ColoringObjectThumbScene::Deserialize(Engine::FieldReader& fields) {
    // The strings are the keys of the stored data. A member can be renamed freely, but changing
    // its string means changing the data as well.
    fields.Read("assetPathList", assetPathList);
    fields.Read("outputPath", outputPath);
    fields.Read("useDefaultPath", useDefaultPath);
    fields.Read("renderToTextureCamera", renderToTextureCamera);
    fields.Read("cameraPivot", cameraPivot);
    fields.Read("cameraPivotPitchYaw", cameraPivotPitchYaw);
    fields.Read("cameraZoom", cameraZoom);
    fields.Read("cameraZoomPadding", cameraZoomPadding);
    fields.Read("thumbViewMagicFactor", thumbViewMagicFactor);
    // With the default affixes an object called Boat gives "Tmb_Boat_C" and "Tmb_Boat_NC".
    fields.Read("prefix", prefix);
    fields.Read("suffixColored", suffixColored);
    fields.Read("suffixNotColored", suffixNotColored);
    fields.Read("thumbPreviewColoringObj", thumbPreviewColoringObj);
    fields.Read("initialPitch", initialPitch);
    fields.Read("initialYaw", initialYaw);
    fields.Read("OutlineCreatorObject", OutlineCreatorObject);
}
