// The largest sample diorama (the meadow, with its oak) as its bundle lays it out, read from its folder in
// the source tree, for the benchmarks that load it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"

namespace SampleDiorama {

constexpr int DioramaId = 100033;
/// The real time the lobby and diorama-play states wait behind the loading cover once the diorama stands.
constexpr double LobbyWaitSeconds = 0.33;
constexpr float FrameStep = 1.0f / 60.0f;
inline const std::string Prefix = "DynamicAssets/Bundle100033_Diorama/";
inline const std::string ScenePath = Prefix + "Diorama100033.json";
inline const std::string SceneName = "Diorama100033";

inline std::filesystem::path Folder() {
    return std::filesystem::path(BRIMLOW_SOURCE_DIR) / "content" / "dioramas" / std::to_string(DioramaId);
}

/// The diorama's folder under its bundle's asset paths.
class BundleFolder : public Engine::DirectoryAssetSource {
public:
    BundleFolder() : DirectoryAssetSource(Folder(), "diorama folder") {}
    bool Exists(std::string_view path) const override {
        return path.starts_with(Prefix) && DirectoryAssetSource::Exists(path.substr(Prefix.size()));
    }
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override {
        if (!path.starts_with(Prefix))
            return std::nullopt;
        return DirectoryAssetSource::Read(path.substr(Prefix.size()), error);
    }
};

/// Loads the scene additively from `source` and runs frames until it stands (at most 100); returns the
/// frames run, or -1 when the scene does not load.
inline int LoadScene(const std::shared_ptr<Engine::AssetSource>& source) {
    auto scene = Engine::Assets::Load<Engine::Template>(source, ScenePath);
    auto op = scene ? Engine::SceneManager::LoadSceneAsync(scene, SceneName, Engine::LoadSceneMode::Additive)
                    : nullptr;
    if (!op)
        return -1;
    int frames = 0;
    for (; !op->IsDone() && frames < 100; ++frames)
        Engine::Loop::Tick(FrameStep);
    return frames;
}

/// Unloads the scene and runs the frames that finish it.
inline void UnloadScene() {
    Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetSceneByName(SceneName));
    for (int i = 0; i < 3; ++i)
        Engine::Loop::Tick(FrameStep);
}

}  // namespace SampleDiorama
