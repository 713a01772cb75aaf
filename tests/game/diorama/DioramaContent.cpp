/*
 * Serves a sample diorama's folder under bundle-style asset paths and uses it to bring the
 * diorama's scene into a running test. The source strips the bundle prefix and leaves the file
 * access to its directory base class. The loader reads the scene template through that source,
 * runs the caller's frames until the scene is in, then searches its root objects for the world.
 * Failures are reported to the running test as well as returned.
 */
#include "tests/game/diorama/DioramaContent.h"

#include <gtest/gtest.h>

#include "game/diorama/VoxelDioramaWorld.h"
#include "game/ui/LocalizationResourceManager.h"
#include "platform/base/Files.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "tests/support/TempDir.h"

namespace DioramaTests {

// The base class is built before the members, so the folder and label come from the parameter and
// not from id_. For id 7 the prefix is "DynamicAssets/Bundle7_Diorama/".
DioramaContentSource::DioramaContentSource(int dioramaId)
    : DirectoryAssetSource(Folder(dioramaId), "diorama " + std::to_string(dioramaId)),
      id_(dioramaId),
      prefix_("DynamicAssets/Bundle" + std::to_string(dioramaId) + "_Diorama/") {}

std::filesystem::path DioramaContentSource::Folder(int dioramaId) {
    return TestSupport::SourceDir() / "content" / "dioramas" / std::to_string(dioramaId);
}

// With id 7, "DynamicAssets/Bundle7_Diorama/Diorama7.json" becomes "Diorama7.json". The prefix
// alone gives an empty string, which still counts as inside.
std::optional<std::string> DioramaContentSource::Within(std::string_view path) const {
    if (!path.starts_with(prefix_))
        return std::nullopt;
    return std::string(path.substr(prefix_.size()));
}

bool DioramaContentSource::Exists(std::string_view path) const {
    auto inside = Within(path);
    return inside && DirectoryAssetSource::Exists(*inside);
}

std::optional<std::vector<std::uint8_t>> DioramaContentSource::Read(std::string_view path,
                                                                    std::string* error) const {
    auto inside = Within(path);
    if (!inside) {
        // The error pointer is optional, so it is checked before the message is written.
        if (error)
            *error = "'" + std::string(path) + "' is not in the bundle of diorama " + std::to_string(id_);
        return std::nullopt;
    }
    return DirectoryAssetSource::Read(*inside, error);
}

VoxelDioramaWorld* LoadSampleDiorama(int dioramaId, const std::function<void()>& tick) {
    auto source = std::make_shared<DioramaContentSource>(dioramaId);
    std::string error;
    auto scene = Engine::Assets::Load<Engine::Template>(source, source->ScenePath(), &error);
    if (!scene) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    const std::string name = "Diorama" + std::to_string(dioramaId);
    auto op = Engine::SceneManager::LoadSceneAsync(scene, name, Engine::LoadSceneMode::Additive);
    // At most ten frames are run, so a load that never finishes becomes a test failure instead of
    // a hang.
    for (int i = 0; i < 10 && !op->IsDone(); ++i)
        tick();
    Engine::Scene* loaded = Engine::SceneManager::GetSceneByName(name);
    if (!op->IsDone() || op->Failed() || !loaded) {
        ADD_FAILURE() << "diorama " << dioramaId << " did not load: " << op->Error();
        return nullptr;
    }
    // Only components on the root objects themselves are looked at, and the first world found
    // wins.
    for (Engine::GameObject* root : loaded->GetRootGameObjects()) {
        if (auto* world = root->GetComponent<VoxelDioramaWorld>())
            return world;
    }
    ADD_FAILURE() << "diorama " << dioramaId << " has no world";
    return nullptr;
}

void UseSampleDioramaMessages() {
    std::string error;
    auto messages = Base::Files::ReadAll(
        TestSupport::SourceDir() / "content/tables/LocalizationTable/BrimlowDioramaStringTable.txt", &error);
    EXPECT_TRUE(messages) << error;
    // When the read fails, the localisation keeps whatever it held before.
    if (messages)
        LocalizationResourceManager::Instance()->UseLocalizationCSV(
            std::string(messages->begin(), messages->end()));
}

}  // namespace DioramaTests
