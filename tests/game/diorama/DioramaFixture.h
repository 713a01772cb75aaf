#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/diorama/VoxelDioramaWorld.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Scene.h"
#include "tests/game/GameTest.h"

namespace DioramaTests {

/// Asset files held in memory, for the materials a fixture scene names.
class MemorySource : public Engine::AssetSource {
public:
    std::string Describe() const override { return "memory"; }
    bool Exists(std::string_view path) const override { return files.contains(std::string(path)); }
    std::optional<std::vector<std::uint8_t>> Read(std::string_view path, std::string* error) const override;

    std::map<std::string, std::string> files;
};

/// Building blocks of fixture scenes, in the scene file's own layout.
namespace SceneJson {
nlohmann::json Node(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                    nlohmann::json children = nlohmann::json::array());
nlohmann::json At(nlohmann::json node, Engine::Vector3 position);
nlohmann::json Ref(const std::string& path);
nlohmann::json Ref(const std::string& path, const std::string& component);
nlohmann::json Component(const std::string& type, nlohmann::json fields = nlohmann::json::object());
}  // namespace SceneJson

/// A small diorama scene built per test: "World" with the world component, its camera rig ("World/Pivot"
/// with pitch 30 and yaw 45, "World/Pivot/Camera" orthographic, zoom 10, 30 units behind the pivot), the
/// object root "World/Objects" holding unit cubes "Obj0".. (colouring objects) and "Struct0".. (structures),
/// the event system on "World/Events" and the foreground canvas "World/CanvasFG". Tests change the JSON
/// before loading it.
class DioramaTest : public GameTests::GameTest {
protected:
    DioramaTest();
    ~DioramaTest() override;

    /// The scene JSON with colouring objects and structures at these positions.
    nlohmann::json BaseScene(const std::vector<Engine::Vector3>& coloring,
                             const std::vector<Engine::Vector3>& structures = {});
    /// The world's component record in a scene made by BaseScene.
    static nlohmann::json& WorldComponent(nlohmann::json& scene);
    static nlohmann::json& ObjectInfo(nlohmann::json& scene);
    /// The event system's component record and the "World/Events" node's children.
    static nlohmann::json& EventSystemComponent(nlohmann::json& scene);
    static nlohmann::json& EventNodes(nlohmann::json& scene);
    /// Adds a list node "World/Events/<name>" of steps, each a node with a step component whose sequences
    /// are the step node's children; returns nothing, the event system's field `listField` refers to it.
    static void AddList(nlohmann::json& scene, const std::string& listField,
                        const std::vector<nlohmann::json>& steps);
    /// A step node: its step fields and its sequence nodes (each a node with one sequence component).
    static nlohmann::json Step(const std::string& name, nlohmann::json stepFields,
                               const std::vector<nlohmann::json>& sequenceNodes);

    /// Loads the scene into a new scene of its own, runs one frame, and returns its world (null on failure).
    VoxelDioramaWorld* Load(const nlohmann::json& scene);

    Engine::GameObject* Find(const std::string& path) const;

    std::shared_ptr<MemorySource> source = std::make_shared<MemorySource>();
    Engine::Scene* scene = nullptr;
    VoxelDioramaWorld* world = nullptr;
    std::shared_ptr<Engine::Material> colored;
};

}  // namespace DioramaTests
