/*
 * Loads a diorama's scene beside whatever is already loaded, finds its world and shoots it twice
 * from the world's own starting angles. The uncoloured picture is taken first; then everything is
 * coloured, the completion event is played and the engine is ticked before the second. Loading,
 * unloading and the event all advance through Loop::Tick, which this code calls itself. The scene
 * is unloaded on each way out once loading has been asked for.
 */
#include "tools/thumbgen/DioramaThumbnails.h"

#include <memory>

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/Assets.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "tools/thumbgen/BundleFolderSource.h"
#include "tools/thumbgen/ThumbnailStudio.h"

namespace ThumbGen {
namespace {

using Base::Status;

constexpr float FrameSeconds = 1.0f / 60.0f;
/// Frames a scene may take to load or unload.
constexpr int LoadFrames = 30;

// Ticks until the operation is done, for at most 30 frames, or half a second of engine time. A
// null operation, a failed one and one still running after that all give false.
bool RunUntilDone(const std::shared_ptr<Engine::AsyncOperation>& op) {
    for (int i = 0; i < LoadFrames && op && !op->IsDone(); ++i)
        Engine::Loop::Tick(FrameSeconds);
    return op && op->IsDone() && !op->Failed();
}

/// Unloads the scene however the shots end.
struct LoadedScene {
    // The scene is looked up again by name when unloading, so one that never appeared is simply
    // passed over.
    std::string name;
    ~LoadedScene() {
        if (Engine::Scene* scene = Engine::SceneManager::GetSceneByName(name))
            RunUntilDone(Engine::SceneManager::UnloadSceneAsync(scene));
    }
};

// Looks at root objects only and takes the first match; a world on a child object is not found.
VoxelDioramaWorld* FindWorld(Engine::Scene& scene) {
    for (Engine::GameObject* root : scene.GetRootGameObjects()) {
        if (auto* world = root->GetComponent<VoxelDioramaWorld>())
            return world;
    }
    return nullptr;
}

}  // namespace

Base::Result<ThumbnailPair> DioramaThumbnails::Render(ThumbnailStudio& studio,
                                                      const std::filesystem::path& sceneFolder,
                                                      const std::string& sceneFilePath, int size) {
    const std::string file = Engine::Template::FileFor(sceneFilePath);
    const auto slash = file.rfind('/');
    // The file's folder becomes the prefix: "a/b/c" is served from the scene folder under "a/b". A
    // file with no folder gets an empty prefix.
    auto source = std::make_shared<BundleFolderSource>(
        sceneFolder, slash == std::string::npos ? std::string() : file.substr(0, slash));
    std::string error;
    auto scene = Engine::Assets::Load<Engine::Template>(source, file, &error);
    if (!scene)
        return Status::Fail(error);
    if (!scene->IsScene())
        return Status::Fail(file + " is not a scene");
    const std::string name = std::filesystem::path(file).stem().string();
    // Checked before loading because the scene is later found and unloaded by name; with a
    // duplicate, that could hit the scene that was there before.
    if (Engine::SceneManager::GetSceneByName(name))
        return Status::Fail("a scene named '" + name + "' is loaded already");
    auto load = Engine::SceneManager::LoadSceneAsync(scene, name, Engine::LoadSceneMode::Additive);
    // Set up before the wait, so a load that fails or runs out of frames is cleaned up as well.
    LoadedScene loaded{name};
    if (!RunUntilDone(load))
        return Status::Fail(file + " does not load" + (load && load->Failed() ? ": " + load->Error() : ""));
    Engine::Scene* placed = Engine::SceneManager::GetSceneByName(name);
    VoxelDioramaWorld* world = placed ? FindWorld(*placed) : nullptr;
    if (!world)
        return Status::Fail(file + " holds no diorama world");
    Engine::Color background(0.62f, 0.80f, 0.93f, 1.0f);
    if (Engine::Camera* camera = world->ControlCamera())
        background = camera->BackgroundColor();
    // Keeps the picture opaque whatever alpha the camera's colour carries.
    background.a = 1.0f;
    const float pitch = world->InitialControlCameraPivotPitch();
    const float yaw = world->InitialControlCameraPivotYaw();

    ThumbnailPair pair;
    world->SetThemeObjectColoringStateAll(false, true, true);
    auto notColored = studio.Shoot(size, pitch, yaw, background);
    if (!notColored)
        return Status::Fail(file + ": " + notColored.Message());
    pair.notColored = std::move(notColored).Value();

    world->SetThemeObjectColoringStateAll(true, true, true);
    world->PlayDioramaCompleteStateOnlyEvent();
    // Gives the event FinishFrames sixtieths of a second to play out before the shot.
    for (int i = 0; i < FinishFrames; ++i)
        Engine::Loop::Tick(FrameSeconds);
    auto colored = studio.Shoot(size, pitch, yaw, background);
    if (!colored)
        return Status::Fail(file + ": " + colored.Message());
    pair.colored = std::move(colored).Value();
    return pair;
}

}  // namespace ThumbGen
