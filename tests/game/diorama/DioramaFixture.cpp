/*
 * Builds diorama scenes as JSON, turns them into live engine scenes and keeps the result for the
 * test to inspect. BaseScene puts a scene together from the SceneJson helpers, and a test then
 * edits it through accessors that return references into the same JSON. Those accessors go by
 * fixed array positions, so they rely on the order in which BaseScene lays out its nodes. Load
 * fills in the sequence references, parses and instantiates the scene, runs a frame and sets
 * `scene`, `world` and `colored`; Find walks the loaded `scene` and returns null before that.
 */
#include "tests/game/diorama/DioramaFixture.h"

#include "game/diorama/DioramaSceneValidator.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

namespace DioramaTests {

// Keys are matched exactly, extension included. A miss returns nullopt, and the message is written
// only if the caller passed somewhere to put it.
std::optional<std::vector<std::uint8_t>> MemorySource::Read(std::string_view path, std::string* error) const {
    // The map compares std::string keys without heterogeneous lookup, so the view has to be copied
    // into a string first.
    auto it = files.find(std::string(path));
    if (it == files.end()) {
        if (error)
            *error = "no file '" + std::string(path) + "'";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
}

namespace SceneJson {

nlohmann::json Node(const std::string& name, nlohmann::json components, nlohmann::json children) {
    return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

// Takes the node by value, so the caller's copy stays as it was. Indexing creates "transform" if
// the node has none and leaves its other entries alone.
nlohmann::json At(nlohmann::json node, Engine::Vector3 position) {
    node["transform"]["position"] = {position.x, position.y, position.z};
    return node;
}

// Refers to a node by its full path from the scene root; the two-argument form picks one component
// on that node.
nlohmann::json Ref(const std::string& path) {
    return {{"ref", path}};
}

nlohmann::json Ref(const std::string& path, const std::string& component) {
    return {{"ref", path}, {"component", component}};
}

// The type is written last, so it wins over a "type" entry already among the fields.
nlohmann::json Component(const std::string& type, nlohmann::json fields) {
    fields["type"] = type;
    return fields;
}

}  // namespace SceneJson

using namespace SceneJson;

DioramaTest::DioramaTest() {
    // The keys carry the ".json" extension, while the scenes name the same material as
    // "Materials/Colored".
    source->files["Materials/Colored.json"] = R"({"shader": "Standard"})";
    source->files["Materials/NotColored.json"] =
        R"({"shader": "DioramaNotColored", "floats": {"_AlbedoTextureBlendRate": 0.2}})";
    DioramaSceneValidator::SetEnabled(false);
    // The game's own scene, so that a diorama scene is never the only one and can be unloaded.
    if (!Engine::SceneManager::GetActiveScene())
        Engine::SceneManager::CreateScene("Main");
}

DioramaTest::~DioramaTest() = default;

// The layout is a contract with the accessors below: the world component is the root's first
// component, and the root's children are Pivot, Objects, Events and CanvasFG in that order. Two
// colouring positions and one structure position give Obj0, Obj1 and Struct0.
nlohmann::json DioramaTest::BaseScene(const std::vector<Engine::Vector3>& coloring,
                                      const std::vector<Engine::Vector3>& structures) {
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json coloringNames = nlohmann::json::array(), structureNames = nlohmann::json::array();
    auto cube = [](const std::string& name, Engine::Vector3 at) {
        // The nested braces make an array holding one object with an "asset" key; dropping a pair
        // would change the JSON shape.
        nlohmann::json materials = nlohmann::json::array({{{"asset", "Materials/Colored"}}});
        return At(
            Node(name, nlohmann::json::array({Component("MeshFilter", {{"mesh", {{"primitive", "Cube"}}}}),
                                              Component("MeshRenderer", {{"materials", materials}})})),
            at);
    };
    // The node and its entry in the name list are built from the same index, so the names given to
    // the world match the nodes under World/Objects.
    for (std::size_t i = 0; i < coloring.size(); ++i) {
        objects.push_back(cube("Obj" + std::to_string(i), coloring[i]));
        coloringNames.push_back("Obj" + std::to_string(i));
    }
    for (std::size_t i = 0; i < structures.size(); ++i) {
        objects.push_back(cube("Struct" + std::to_string(i), structures[i]));
        structureNames.push_back("Struct" + std::to_string(i));
    }
    // The position is local to the pivot, so the camera circles it at 30 units when the pivot
    // turns. The orthographic size and the zoom both start at 10, inside the 2 to 30 zoom range.
    nlohmann::json camera = At(
        Node("Camera",
             nlohmann::json::array({Component("Camera", {{"orthographic", true}, {"orthographicSize", 10}}),
                                    Component("CameraZoom", {{"zoom", 10}, {"zoomMin", 2}, {"zoomMax", 30}}),
                                    Component("CameraMove", {{"screenDepth", 30}})})),
        Engine::Vector3(0, 0, -30));
    nlohmann::json pivot = Node("Pivot",
                                nlohmann::json::array({Component("MultiFingerGesture"),
                                                       Component("PitchYaw", {{"pitch", 30}, {"yaw", 45}})}),
                                nlohmann::json::array({camera}));
    // Written out by hand because Node has no place for the inactive flag or the rect transform.
    nlohmann::json canvas = {{"name", "CanvasFG"},
                             {"active", false},
                             {"rectTransform", nlohmann::json::object()},
                             {"components", nlohmann::json::array({Component("Canvas")})}};
    // These paths have to agree with the node names used in this function; renaming a node means
    // changing its reference here too.
    nlohmann::json worldComponent =
        Component("VoxelDioramaWorld", {{"controlCamera", Ref("World/Pivot/Camera", "Camera")},
                                        {"ObjectInfo",
                                         {{"objectRoot", Ref("World/Objects")},
                                          {"NotColoredMaterial", {{"asset", "Materials/NotColored"}}},
                                          {"ColoringObjectNames", coloringNames},
                                          {"StructureObjectNames", structureNames}}},
                                        {"DioramaCanvasFG", Ref("World/CanvasFG", "Canvas")},
                                        {"EventSystem", Ref("World/Events", "DioramaEventSystem")}});
    // Events must stay the third child: EventSystemComponent, EventNodes and Load reach it as
    // index 2.
    nlohmann::json root =
        Node("World", nlohmann::json::array({worldComponent}),
             nlohmann::json::array({pivot, Node("Objects", nlohmann::json::array(), objects),
                                    Node("Events", nlohmann::json::array({Component("DioramaEventSystem")})),
                                    canvas}));
    return {{"scene", "Fixture"}, {"objects", nlohmann::json::array({root})}};
}

// The reference points into the scene passed in, so writing through it edits that scene. Adding
// elements to an enclosing array can invalidate it.
nlohmann::json& DioramaTest::WorldComponent(nlohmann::json& scene) {
    return scene["objects"][0]["components"][0];
}

nlohmann::json& DioramaTest::ObjectInfo(nlohmann::json& scene) {
    return WorldComponent(scene)["ObjectInfo"];
}

nlohmann::json& DioramaTest::EventSystemComponent(nlohmann::json& scene) {
    return scene["objects"][0]["children"][2]["components"][0];
}

// Node writes a "children" array even when it is empty, so a list can be appended straight away.
nlohmann::json& DioramaTest::EventNodes(nlohmann::json& scene) {
    return scene["objects"][0]["children"][2]["children"];
}

// The list node takes the name of the event system's field. With listField "CompleteEventSteps"
// and a step "A", the step is referred to as "World/Events/CompleteEventSteps/A". Steps are found
// by name, so names within one list should differ.
void DioramaTest::AddList(nlohmann::json& scene, const std::string& listField,
                          const std::vector<nlohmann::json>& steps) {
    nlohmann::json refs = nlohmann::json::array();
    nlohmann::json children = nlohmann::json::array();
    for (const nlohmann::json& step : steps) {
        // The step is const here, so indexing cannot add a missing key: each step needs its "name"
        // already, as Step provides.
        const std::string name = step["name"];
        refs.push_back(Ref("World/Events/" + listField + "/" + name, "DioramaEventStep"));
        children.push_back(step);
    }
    EventNodes(scene).push_back(
        Node(listField, nlohmann::json::array({Component("DioramaEventSteps", {{"EventSteps", refs}})}),
             children));
    EventSystemComponent(scene)[listField] = Ref("World/Events/" + listField, "DioramaEventSteps");
}

// The step component goes first because Load reads and completes components[0]. Fields that
// already hold "eventSequences" are kept as they are.
nlohmann::json DioramaTest::Step(const std::string& name, nlohmann::json stepFields,
                                 const std::vector<nlohmann::json>& sequenceNodes) {
    // Sequence refs are filled in by the caller's list path; they sit under the step's own node.
    nlohmann::json node =
        Node(name, nlohmann::json::array({Component("DioramaEventStep", std::move(stepFields))}));
    // The order of the nodes becomes the order of the references that Load writes.
    for (const nlohmann::json& s : sequenceNodes)
        node["children"].push_back(s);
    return node;
}

VoxelDioramaWorld* DioramaTest::Load(const nlohmann::json& sceneJson) {
    // Works on a copy, so the caller's JSON is not changed and can be edited and loaded again.
    nlohmann::json resolved = sceneJson;
    // Each step's sequences are its children; their paths are known only once the step sits in its list.
    for (auto& list : resolved["objects"][0]["children"][2]["children"]) {
        for (auto& step : list["children"]) {
            auto& fields = step["components"][0];
            // A step that brings its own list keeps it, even an empty one, which lets a test set
            // up references that differ from the children.
            if (fields.contains("eventSequences"))
                continue;
            nlohmann::json refs = nlohmann::json::array();
            for (const auto& sequence : step["children"]) {
                // A sequence "Fade" under step "A" of list "L" becomes "World/Events/L/A/Fade".
                // The component type is read from the sequence node's first component, so that
                // must be the sequence itself.
                refs.push_back(Ref("World/Events/" + list["name"].get<std::string>() + "/" +
                                       step["name"].get<std::string>() + "/" +
                                       sequence["name"].get<std::string>(),
                                   sequence["components"][0]["type"]));
            }
            fields["eventSequences"] = refs;
        }
    }
    std::string error;
    auto parsed = Engine::Template::Parse(resolved.dump(), "fixture.json", source, error);
    if (!parsed) {
        // Recorded as a non-fatal failure, since a function returning a value cannot use the
        // ASSERT macros. The test has to check the returned pointer before using it.
        ADD_FAILURE() << error;
        return nullptr;
    }
    // Created after parsing succeeded, so malformed JSON leaves `scene` untouched.
    scene = Engine::SceneManager::CreateScene("Fixture");
    Engine::InstantiateScene(parsed, scene);
    // The frame runs before the world is looked up, so the cached object transforms below are read
    // after it.
    Tick();
    for (Engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* w = root->GetComponent<VoxelDioramaWorld>()) {
            world = w;
            // The root is tested before the cache, and the cache before front(), so a scene
            // without an object root or without objects ends with a null `colored` instead of a
            // bad access.
            auto* renderer =
                w->ObjectInfo.ObjectRoot() && !w->ObjectInfo.CachedDioramaObjectTransforms().empty()
                    ? w->ObjectInfo.CachedDioramaObjectTransforms().front()->GetComponent<Engine::Renderer>()
                    : nullptr;
            colored = renderer ? renderer->SharedMaterial() : nullptr;
            return w;
        }
    }
    ADD_FAILURE() << "the fixture scene has no world";
    return nullptr;
}

// Inactive nodes are not filtered out here. An empty path gives null, and so does a path with a
// part that matches nothing.
Engine::GameObject* DioramaTest::Find(const std::string& path) const {
    if (!scene)
        return nullptr;
    std::string rest = path;
    Engine::GameObject* at = nullptr;
    while (!rest.empty()) {
        // "World/Objects/Obj0" is consumed as World, Objects, Obj0. Without a slash, substr takes
        // the whole remainder and `rest` becomes empty, which ends the loop.
        const std::size_t slash = rest.find('/');
        const std::string part = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        Engine::GameObject* next = nullptr;
        if (!at) {
            // The loop does not stop at a match, so among roots of the same name the last one is
            // taken; the child search below behaves alike.
            for (Engine::GameObject* root : scene->GetRootGameObjects())
                if (root->Name() == part)
                    next = root;
        } else {
            for (const auto& child : at->Children())
                if (child->Name() == part)
                    next = child.get();
        }
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

}  // namespace DioramaTests
