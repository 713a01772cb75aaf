/*
 * Produces one thumbnail texture, polled through Update. The first call picks a source: a saved
 * PNG if there is one, otherwise an object template that is loaded, instantiated, coloured from
 * its progress record or faded, and rendered by the render-to-texture scene. Both routes end in
 * Shared::Finish, which marks the operation done and hands over the texture, or null on failure.
 * The callbacks hold the shared state and not the operation, so a load can still finish after the
 * operation is gone.
 */
#include "game/coloring/LoadTextureFromAssetOrSavedTextureOperation.h"

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "game/coloring/RenderToTextureScene.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/BrimlowGameClient.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Object.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture2D.h"

namespace {

/// The picture saved earlier, read in the next frame as a load from the file would arrive.
Engine::Routine LoadSaved(std::function<void(std::shared_ptr<Engine::Texture2D>)> finish,
                          std::filesystem::path path) {
    // Both parameters are taken by value because the caller's temporaries are gone when the
    // routine continues after this wait.
    co_await Engine::NextFrame{};
    std::string error;
    std::shared_ptr<Engine::Texture2D> texture;
    // A file that cannot be read or decoded leaves the texture null; finish still runs with it, so
    // the operation ends either way.
    if (auto bytes = Base::Files::ReadAll(path, &error)) {
        auto decoded = Engine::Texture2D::Decode(*bytes);
        if (decoded)
            texture = std::make_shared<Engine::Texture2D>(std::move(decoded).Value());
        else
            error = decoded.Message();
    }
    if (!texture)
        Engine::Debug::LogError("Load failure.Error:" + path.string() + ": " + error);
    finish(std::move(texture));
}

/// Every face at `alpha`, its colour kept, in the object's own meshes.
void SetAllAlpha(Engine::GameObject& object, float alpha) {
    // Writes into the shared mesh itself, so the object must already have meshes of its own, as
    // RenderTemplateCopy arranges.
    for (auto* filter : object.GetComponentsInChildren<Engine::MeshFilter>()) {
        if (!filter->SharedMesh())
            continue;
        std::vector<Engine::Color> colors = filter->SharedMesh()->Colors();
        for (Engine::Color& c : colors)
            c.a = alpha;
        filter->SharedMesh()->SetColors(std::move(colors));
    }
}

/// The voxels of the object's record coloured, from a copy of the record: entries that do not fit the model
/// are passed over, and neither the record nor its file is touched.
void ShowRecord(VoxelColoringObject& voxels) {
    const VoxelColoringProgressData* record = voxels.GetVoxelColoringProgressData();
    const auto& content = voxels.GetVoxelColoringStructure();
    if (!record || !content)
        return;
    const std::vector<std::int32_t> entries(record->coloringOrderVoxelIndices.Entries().begin(),
                                            record->coloringOrderVoxelIndices.Entries().end());
    // Starts from the current colours of each chunk. A chunk without colours keeps an empty list,
    // which the last loop skips.
    std::vector<std::vector<Engine::Color>> colors(static_cast<std::size_t>(voxels.GetChunkCount()));
    for (int k = 0; k < voxels.GetChunkCount(); ++k) {
        if (const auto* working = voxels.GetColors(k))
            colors[static_cast<std::size_t>(k)] = *working;
    }
    for (std::int32_t index : entries) {
        if (!content->IsAvailableVoxelIndex(index))
            continue;
        const auto& voxel = content->voxels[static_cast<std::size_t>(index)];
        if (voxel.chunkIndex >= colors.size())
            continue;
        std::vector<Engine::Color>& chunk = colors[voxel.chunkIndex];
        // Each start index stands for four consecutive vertices: start 8 makes vertices 8 to 11
        // opaque, or only 8 and 9 when the chunk has 10. A repeated entry sets the same alpha
        // again and changes nothing.
        for (std::uint16_t start : voxel.meshVertexStartIndices) {
            for (std::size_t v = start; v < static_cast<std::size_t>(start) + 4 && v < chunk.size(); ++v)
                chunk[v].a = 1.0f;
        }
    }
    // Each mesh is written once, after all entries are applied, rather than once per voxel.
    for (int k = 0; k < voxels.GetChunkCount(); ++k) {
        if (auto mesh = voxels.GetMesh(k); mesh && !colors[static_cast<std::size_t>(k)].empty())
            mesh->SetColors(std::move(colors[static_cast<std::size_t>(k)]));
    }
}

}  // namespace

void LoadTextureFromAssetOrSavedTextureOperation::Shared::Finish(std::shared_ptr<Engine::Texture2D> texture) {
    // Set before the callback, so an Update called from inside it already reports the end. There
    // is no guard against a second call, which would run onLoaded again, so a path must finish
    // only once.
    isDone = true;
    if (onLoaded)
        onLoaded(std::move(texture));
}

LoadTextureFromAssetOrSavedTextureOperation::LoadTextureFromAssetOrSavedTextureOperation(
    Engine::Ref<RenderToTextureScene> rendertoTextureScene, std::string textureFilePath,
    LoadedCallback onLoaded)
    : shared_(std::make_shared<Shared>()) {
    // Only stores the request; loading begins with the first Update.
    shared_->rendertoTextureScene = std::move(rendertoTextureScene);
    shared_->textureFilePath = std::move(textureFilePath);
    shared_->onLoaded = std::move(onLoaded);
}

bool LoadTextureFromAssetOrSavedTextureOperation::Update() {
    // True means keep polling. The flag is never cleared, so calls after the end keep returning
    // false and do not start a second load.
    if (isInProgress_)
        return !shared_->isDone;
    isInProgress_ = true;
    auto client = Content::Game::BrimlowGameClient::Instance();
    std::shared_ptr<Shared> shared = shared_;
    auto finish = [shared](std::shared_ptr<Engine::Texture2D> texture) {
        shared->Finish(std::move(texture));
    };

    // The path comes from content: a saved picture is looked for only inside the data directory.
    const std::filesystem::path saved(shared->textureFilePath + ".png");
    // The test for emptiness uses the original path, since an empty one would have become ".png".
    // StaysInside comes before Exists, so a path that leads outside is never looked up on disk.
    if (client && !shared->textureFilePath.empty() && Base::Files::StaysInside(saved) &&
        Base::Files::Exists(Engine::Application::PersistentDataPath() / saved)) {
        client->StartCoroutine(LoadSaved(finish, Engine::Application::PersistentDataPath() / saved));
        // The routine waits a frame before it reads, so the operation cannot be done yet.
        return true;
    }

    auto resources = client ? client->BundleResources() : nullptr;
    // A missing client ends here too. The callback has already run with null when Update returns
    // false.
    if (!resources) {
        Engine::Debug::LogError("Load failure.Error:no bundle resources");
        finish(nullptr);
        return false;
    }
    // The same path without ".png" names the template in the bundle.
    auto load = resources->LoadAssetAsync<Engine::Template>(shared->textureFilePath);
    // A progress of 0.25 is logged as "Progress:25%".
    load.OnProgress([](float progress) {
        std::ostringstream percent;
        percent << progress * 100.0f;
        Engine::Debug::Log("Progress:" + percent.str() + "%");
    });
    load.OnCompleted([shared, finish](const Mvvm::AsyncResult<std::shared_ptr<Engine::Template>>& loaded) {
        if (loaded.Exception() || !loaded.Result()) {
            Engine::Debug::LogError("Load failure.Error:" + loaded.ErrorMessage());
            finish(nullptr);
            return;
        }
        Engine::GameObject* copy =
            Engine::Instantiate(loaded.Result(), Engine::Vector3::Zero(), Engine::Quaternion::Identity());
        // Named after its template, as the colouring state names the object it colours, so that it finds
        // its own progress file.
        if (copy)
            copy->SetName(loaded.Result()->Name());
        RenderTemplateCopy(shared, copy);
    });
    // Reads the flag instead of assuming true, because a load that is already complete may run its
    // callback during the registration above.
    return !shared_->isDone;
}

void LoadTextureFromAssetOrSavedTextureOperation::RenderTemplateCopy(const std::shared_ptr<Shared>& shared,
                                                                     Engine::GameObject* copy) {
    // Every exit from here must lead to Finish, directly or through the render callback, or Update
    // would report progress forever.
    if (!copy) {
        shared->Finish(nullptr);
        return;
    }
    // Copies of one template share their meshes; the thumbnail's faces must not show on another copy.
    for (auto* filter : copy->GetComponentsInChildren<Engine::MeshFilter>()) {
        if (filter->SharedMesh())
            filter->SetSharedMesh(std::make_shared<Engine::Mesh>(*filter->SharedMesh()));
    }
    auto* voxels = copy->GetComponent<VoxelColoringObject>();
    // With a progress record the recorded voxels become opaque; without one, or without the voxel
    // component, every face is shown at half alpha. Setup runs first because ShowRecord reads the
    // structure, chunk colours and meshes from the component.
    if (voxels && voxels->LoadVoxelColoringProgressData()) {
        voxels->Setup();
        ShowRecord(*voxels);
    } else {
        SetAllAlpha(*copy, 0.5f);
    }
    RenderToTextureScene* rig = shared->rendertoTextureScene.Get();
    // The reference is checked only now, as the scene may have gone while the template was
    // loading. The copy is then destroyed here so that it does not stay behind.
    if (!rig) {
        Engine::Object::Destroy(copy);
        shared->Finish(nullptr);
        return;
    }
    // From this call on the copy is left to the rig; nothing here destroys it. The operation is
    // done only when the rig delivers the texture.
    rig->RenderModel(copy, shared->textureFilePath, [shared](std::shared_ptr<Engine::Texture2D> texture) {
        shared->Finish(std::move(texture));
    });
}
