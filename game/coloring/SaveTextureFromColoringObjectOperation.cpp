/*
 * Starts one thumbnail render on the first `Update` and only polls it afterwards. The work itself
 * is done by `RenderToTextureScene::RenderModel`, whose callback sets the shared done flag that
 * later calls report.
 */
#include "game/coloring/SaveTextureFromColoringObjectOperation.h"

#include <utility>

#include "game/coloring/RenderToTextureScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"

SaveTextureFromColoringObjectOperation::SaveTextureFromColoringObjectOperation(
    Engine::Ref<RenderToTextureScene> rendertoTextureScene, Engine::GameObject* coloringObject,
    std::string assetName, SavedCallback onSaved)
    : rendertoTextureScene_(std::move(rendertoTextureScene)),
      assetName_(std::move(assetName)),
      onSaved_(std::move(onSaved)),
      curTargetObject_(coloringObject) {}

bool SaveTextureFromColoringObjectOperation::Update() {
    if (isInProgress_)
        return !*isDone_;
    isInProgress_ = true;
    RenderToTextureScene* rig = rendertoTextureScene_.Get();
    Engine::GameObject* target = curTargetObject_.Get();
    // The object or the rig may have gone while the operation waited; that ends it at once, with
    // no retry.
    if (!target || !rig) {
        *isDone_ = true;
        if (onSaved_)
            onSaved_(nullptr, "");
        return false;
    }
    // The callback captures copies and not `this`, so it stays valid when the operation is
    // destroyed first.
    rig->RenderModel(target, assetName_,
                     [isDone = isDone_, onSaved = onSaved_,
                      name = assetName_](std::shared_ptr<Engine::Texture2D> texture) {
                         *isDone = true;
                         if (onSaved)
                             onSaved(texture, texture ? name : std::string());
                     });
    // `RenderModel` can call back before it returns, as it does without a game client, so the flag
    // is read again here.
    return !*isDone_;
}
