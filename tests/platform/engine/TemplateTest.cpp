/*
 * Writes JSON templates and scenes under the test's own resource root, loads them through
 * Resources and SceneManager, and checks the objects, references and log lines that result. The
 * fixture sets the root and clears the Probe journal, a static list in which probes note their
 * callbacks; BadTemplateTest and SceneTest build on it and its Write helper. Templates are loaded
 * first and then copied by Instantiate, while scenes pass through an asynchronous operation that
 * moves on with Tick. The material test stands apart and decodes bytes directly, without files or
 * fixture.
 */
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/Probe.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class TemplateTest : public TestSupport::EngineTest {
protected:
    // The root must be set before a test loads anything. The journal outlives a single test, so
    // entries from an earlier one would spoil the exact comparison of callbacks.
    TemplateTest() {
        Engine::Resources::SetRoot(dataDir.Path() / "resources");
        Probe::Journal().clear();
    }
    // Paths are relative to the resource root and include the extension. The assertion leaves only
    // this helper: a failed write marks the test as failed, but the caller carries on. Being a
    // void function also lets the SceneTest constructor use it, where a fatal assertion could not
    // stand directly.
    void Write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(Base::Files::WriteAtomic(dataDir.Path() / "resources" / path, text));
    }
};

// Reference paths start below the template's root and leave out its name, wherever the reference
// stands: the empty path means Widget itself, even when Body uses it. A "component" entry asks for
// that component on the object instead of the object.
constexpr const char* WidgetTemplate = R"({
  "name": "Widget",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
  "components": [
    {"type": "Probe", "label": "root", "speed": 2.5, "target": {"ref": "Body/Head"},
     "targetProbe": {"ref": "Body", "component": "Probe"}, "many": [{"ref": ""}, {"ref": "Body"}, null]}
  ],
  "children": [
    {"name": "Body", "components": [{"type": "Probe", "label": "body", "target": {"ref": ""}}],
     "children": [{"name": "Head", "active": false, "components": [{"type": "Probe", "label": "head"}]}]}
  ]
})";

TEST_F(TemplateTest, TemplateWithReferencesLoadsAndInstantiates) {
    Write("Prefabs/Widget.json", WidgetTemplate);
    // Resources paths leave out the .json extension that the file on disk has.
    auto t = Engine::Resources::Load("Prefabs/Widget");
    ASSERT_TRUE(t);
    EXPECT_EQ(Engine::Resources::Load("Prefabs/Widget"), t);  // cached while held

    GameObject* copy = Engine::Instantiate(t);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Widget(Clone)");
    auto* root = copy->GetComponent<Probe>();
    EXPECT_EQ(root->speed, 2.5f);
    GameObject* body = copy->GetTransform()->Find("Body")->GetGameObject();
    GameObject* head = copy->GetTransform()->Find("Body/Head")->GetGameObject();
    // References must point into the copy, not at the template they were read from, so they are
    // compared with objects found under this copy.
    EXPECT_EQ(root->target, head);
    EXPECT_EQ(root->targetProbe, body->GetComponent<Probe>());
    ASSERT_EQ(root->many.size(), 3u);
    EXPECT_EQ(root->many[0], copy);
    EXPECT_EQ(root->many[1], body);
    // A null entry keeps its place as an empty reference, so the list still has three elements and
    // later indices would not shift.
    EXPECT_FALSE(root->many[2]);
    EXPECT_EQ(body->GetComponent<Probe>()->target, copy);
    EXPECT_NEAR(copy->GetTransform()->Position().y, 2.0f, 1e-5f);
    // Body is built below root and wakes after it, and Head, being inactive, adds no entry to the
    // journal compared next.
    EXPECT_FALSE(head->ActiveSelf());
    // Fields and references are filled before the first Awake; the inactive head gets nothing.
    EXPECT_EQ(Probe::Journal(),
              (std::vector<std::string>{"root:Awake", "root:OnEnable", "body:Awake", "body:OnEnable"}));

    // Two copies are independent.
    GameObject* second = Engine::Instantiate(t, Vector3(0, 0, 0), Engine::Quaternion::Identity());
    // The second copy's target must be its own Head. Sharing the first copy's would tie the two
    // together.
    EXPECT_NE(second->GetComponent<Probe>()->target, head);
    // A copy of a copy takes its current placement.
    copy->GetTransform()->SetLocalPosition(Vector3(7, 0, 0));
    // Here the source is a live object and not a template, so the position set a line earlier is
    // copied instead of the template's (1, 2, 3).
    GameObject* third = Engine::Instantiate(copy);
    EXPECT_NEAR(third->GetTransform()->LocalPosition().x, 7.0f, 1e-5f);
    EXPECT_EQ(third->GetComponent<Probe>()->target->Name(), "Head");
}

/// Notes where its object is when it wakes.
class AwakePlacement : public Engine::Component {
public:
    // Static, because Instantiate creates the component and Awake runs before the test can reach
    // the instance. The values are those of the last instance to wake.
    static inline Vector3 position;
    static inline Engine::Quaternion rotation;
    void Awake() override {
        position = GetTransform()->Position();
        rotation = GetTransform()->Rotation();
    }
};

TEST_F(TemplateTest, InstantiateAtAPlacementIsThereBeforeItsFirstAwake) {
    Write("Prefabs/Placed.json", R"({"name": "Placed", "transform": {"position": [1, 2, 3]},
                                     "components": [{"type": "AwakePlacement"}]})");
    auto t = Engine::Resources::Load("Prefabs/Placed");
    ASSERT_TRUE(t);
    GameObject* parent = GameObject::Create("Parent");
    // An offset parent tells world from local placement: if (4, 5, 6) were taken as local, the
    // copy would wake at x = 14.
    parent->GetTransform()->SetPosition(Vector3(10, 0, 0));
    Engine::Quaternion turn = Engine::Quaternion::Euler(0, 90, 0);
    // The position and rotation given here are in world space and replace the template's own, even
    // with a parent.
    GameObject* copy = Engine::Instantiate(t, Vector3(4, 5, 6), turn, parent->GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_NEAR(Vector3::Distance(AwakePlacement::position, Vector3(4, 5, 6)), 0.0f, 1e-4f);
    EXPECT_NEAR(Engine::Quaternion::Angle(AwakePlacement::rotation, turn), 0.0f, 1e-2f);
    // World x 4 under a parent at x 10 gives a local x of 4 - 10 = -6.
    EXPECT_NEAR(copy->GetTransform()->LocalPosition().x, -6.0f, 1e-4f);
}

TEST_F(TemplateTest, InstantiateUnderParentKeepsLocalPlacement) {
    Write("Prefabs/Widget.json", WidgetTemplate);
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition(Vector3(10, 0, 0));
    // Without the flag the template's placement is read as local to the parent: 10 + 1 = 11. With
    // true, below, it is kept as a world placement, so x stays 1.
    GameObject* copy = Engine::Instantiate(Engine::Resources::Load("Prefabs/Widget"), parent->GetTransform());
    EXPECT_NEAR(copy->GetTransform()->Position().x, 11.0f, 1e-5f);
    GameObject* world =
        Engine::Instantiate(Engine::Resources::Load("Prefabs/Widget"), parent->GetTransform(), true);
    EXPECT_NEAR(world->GetTransform()->Position().x, 1.0f, 1e-5f);
}

// One template that must not load. The name becomes part of the test name, so it has to be unique
// and made of letters and digits.
struct BadFile {
    const char* name;
    const char* text;
    const char* expected;  // part of the single error line
};

// Takes the file handling from TemplateTest and adds just the parameter, since the fixture is
// already a Test.
class BadTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTemplateTest, FailsWithOneLineNamingFileAndPlace) {
    Write("Prefabs/Bad.json", GetParam().text);
    EXPECT_FALSE(Engine::Resources::Load("Prefabs/Bad"));
    auto lines = log.Lines();
    // Exactly one line is wanted: a fault found deep in a template must not be reported again by
    // the callers above it. The count also relies on nothing else having logged before the load.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("Prefabs/Bad.json"), std::string::npos) << lines[0].text;
    EXPECT_NE(lines[0].text.find(GetParam().expected), std::string::npos) << lines[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    ::testing::Values(
        BadFile{"InvalidJson", "{\"name\": \"X\",\n \"components\": [}", "not valid JSON at line 2"},
        BadFile{"UnknownComponent",
                R"({"name": "X", "children": [{"name": "Y", "components": [{"type": "NoSuchThing"}]}]})",
                "X/Y: unknown component type 'NoSuchThing'"},
        BadFile{"DanglingReference",
                R"({"name": "X", "components": [{"type": "Probe", "target": {"ref": "Missing/Child"}}]})",
                "X: Probe.target: reference 'Missing/Child' points nowhere"},
        BadFile{"NoName", R"({"components": []})", "needs a \"name\""},
        BadFile{"NumberOverflow", R"({"name": "X", "layer": 1e999})", "not valid JSON"}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

TEST_F(TemplateTest, MissingTemplateLogsAndReturnsNull) {
    EXPECT_FALSE(Engine::Resources::Load("Prefabs/Nothing"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Prefabs/Nothing"));
}

TEST_F(TemplateTest, WrongFieldKindIsLoggedAndLeavesTheDefault) {
    // A number a float cannot hold is as wrong as a text.
    for (std::string speed : {"\"fast\"", "1e300", "-1e39", "[1]"}) {
        // The same path and message come back in each round. An old log line would satisfy the
        // check below, and a cached template would hide the newly written file, so both are
        // cleared.
        log.Clear();
        Engine::Assets::ClearCache();
        Write("Prefabs/Typo.json",
              R"({"name": "T", "components": [{"type": "Probe", "speed": )" + speed + "}]}");
        // A field of the wrong kind does not stop the template from loading, unlike a dangling
        // reference, which refuses the whole file.
        GameObject* copy = Engine::Instantiate(Engine::Resources::Load("Prefabs/Typo"));
        ASSERT_TRUE(copy) << speed;
        // The largest float is about 3.4e38, so 1e300 and -1e39 are both out of range. They leave
        // 0 and do not turn into infinity.
        EXPECT_EQ(copy->GetComponent<Probe>()->speed, 0.0f) << speed;
        EXPECT_TRUE(log.Contains("T: Probe.speed: expected a number")) << speed;
    }
}

TEST(MaterialTest, DecodesItsPropertiesAndRefusesNumbersOutOfRange) {
    // Views the text's bytes without copying them, so the text must live through the call. The
    // name m.json stands in for a path and has to turn up in the errors.
    auto decode = [](const std::string& text, std::string& error) {
        return Engine::Material::Decode(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), nullptr, "m.json",
            error);
    };
    std::string error;
    auto m = decode(R"({"shader": "Voxel", "renderQueue": 3000, "floats": {"_Glow": 0.5},
                        "colors": {"_Color": [1, 0.5, 0]}, "textures": {"_MainTex": "t.png"}})",
                    error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->Shader(), "Voxel");
    EXPECT_EQ(m->RenderQueue(), 3000);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 0.5f);
    EXPECT_FLOAT_EQ(m->GetColor("_Color").g, 0.5f);
    // The colour was given three numbers, so alpha takes its default of 1.
    EXPECT_FLOAT_EQ(m->GetColor("_Color").a, 1.0f);
    // The texture property is kept as the name from the file; decoding needs no picture to be
    // there.
    EXPECT_EQ(m->GetTexture("_MainTex"), "t.png");
    // 3000000000 is a whole number but above 2147483647, the largest 32-bit int. [1, 0] is too
    // short for a colour, and the last text is cut off in the middle of a list.
    for (std::string bad : {R"({"renderQueue": 1e300})", R"({"renderQueue": 3000000000})",
                            R"({"floats": {"a": 1e300}})", R"({"floats": {"a": "x"}})",
                            R"({"colors": {"c": [1e300, 0, 0]}})", R"({"colors": {"c": [1, 0]}})", "[1, 2"}) {
        // Emptied so that a message from the previous text cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(decode(bad, error)) << bad;
        EXPECT_NE(error.find("m.json"), std::string::npos) << bad;
    }
}

TEST_F(TemplateTest, ReferenceToAnObjectWithoutTheComponentStaysEmpty) {
    Write("Prefabs/NoProbe.json",
          R"({"name": "N", "components": [{"type": "Probe", "targetProbe": {"ref": "Plain"}}],
      "children": [{"name": "Plain"}]})");
    GameObject* copy = Engine::Instantiate(Engine::Resources::Load("Prefabs/NoProbe"));
    // The path leads to an object, so the template still loads; what is absent is the Probe on it.
    // The reference stays empty and the log says why.
    EXPECT_FALSE(copy->GetComponent<Probe>()->targetProbe);
    EXPECT_TRUE(log.Contains("N: Probe.targetProbe: 'Plain' has no component of the referenced type"));
}

TEST_F(TemplateTest, RectTransformFieldsLayOutUnderTheParent) {
    Write("Prefabs/Panel.json", R"({"name": "Panel", "rectTransform": {"sizeDelta": [200, 100]},
      "children": [{"name": "Fill", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                    "offsetMin": [10, 10], "offsetMax": [-10, -10]}}]})");
    GameObject* panel = Engine::Instantiate(Engine::Resources::Load("Prefabs/Panel"));
    auto* fill = panel->GetTransform()->Find("Fill")->GetGameObject()->GetRectTransform();
    ASSERT_TRUE(fill);
    // The anchors span the whole 200 x 100 parent and the offsets take 10 from each side: 200 - 20
    // = 180 and 100 - 20 = 80.
    EXPECT_FLOAT_EQ(fill->GetRect().width, 180);
    EXPECT_FLOAT_EQ(fill->GetRect().height, 80);
}

// Sets up two scenes for the tests below. The order in BuildSettings gives the build indices, Boot
// 0 and Level 1. The base constructor has already set the resource root, which the writes and
// loads here depend on. In a scene, reference paths begin with a root object's name, and World
// points at Other, which comes after it, so references can be filled only once the objects all
// exist.
class SceneTest : public TemplateTest {
protected:
    SceneTest() {
        Write("Scenes/BuildSettings.json", R"({"scenes": ["Boot", "Level"]})");
        Write("Scenes/Boot.json", R"({"scene": "Boot", "objects": [{"name": "Keeper",
              "components": [{"type": "Probe", "label": "keeper"}]}]})");
        Write("Scenes/Level.json", R"({"scene": "Level", "objects": [{"name": "World",
              "components": [{"type": "Probe", "label": "world", "target": {"ref": "Other/Inner"}}]},
              {"name": "Other", "children": [{"name": "Inner"}]}]})");
    }
};

TEST_F(SceneTest, AdditiveLoadWaitsForActivationAndReportsProgress) {
    Engine::Scene* boot = Engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(boot);
    EXPECT_EQ(boot->BuildIndex(), 0);
    auto op = Engine::SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
    // Has to be set before the first Tick; otherwise the scene could be activated as soon as it is
    // ready.
    op->SetAllowSceneActivation(false);
    EXPECT_EQ(op->Progress(), 0.0f);
    Tick(3);
    // Progress stops at 0.9 while the loaded scene waits for permission, so code waiting for 1
    // would wait until activation is allowed. Until then the scene is not counted either.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);
    op->SetAllowSceneActivation(true);
    Tick();
    ASSERT_TRUE(op->IsDone());
    Engine::Scene* level = Engine::SceneManager::GetSceneByName("Level");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->BuildIndex(), 1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), boot);  // additive keeps the active scene
    auto roots = level->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    // The reference leads from one root object into the children of another.
    EXPECT_EQ(roots[0]->GetComponent<Probe>()->target->Name(), "Inner");
    EXPECT_EQ(roots[0]->Name(), "World");  // scene objects keep their names

    auto unload = Engine::SceneManager::UnloadSceneAsync(level);
    ASSERT_TRUE(unload);
    Tick();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);
    // Boot is now the one scene left, so the request is refused with a null operation and not one
    // that fails later.
    EXPECT_FALSE(Engine::SceneManager::UnloadSceneAsync(boot));  // the last scene stays
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    Engine::SceneManager::LoadScene("Boot");
    GameObject* keeper = GameObject::Find("Keeper");
    // Takes Keeper out of Boot's fate. The temporary object created next is left in the active
    // scene as a contrast.
    Engine::SceneManager::DontDestroyOnLoad(keeper);
    // The Ref turns empty when its object is destroyed, so it can be tested after the load, where
    // a raw pointer would dangle.
    Engine::Ref<GameObject> bootObject(GameObject::Create("temporary"));
    // No mode is given, which means a single load: Level replaces Boot.
    auto op = Engine::SceneManager::LoadSceneAsync("Level");
    Tick();
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(bootObject);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "Level");
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 1);
}

TEST_F(SceneTest, MissingSceneFailsTheOperation) {
    auto op = Engine::SceneManager::LoadSceneAsync("Nowhere", Engine::LoadSceneMode::Additive);
    Tick();
    // A failed operation also counts as done, so code that waits on IsDone does not wait for ever
    // and must ask Failed as well.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Nowhere"));
}

}  // namespace
}  // namespace EngineTests

// Makes the type known to the template loader, without which Placed.json would fail as an unknown
// component. It is written with its namespace, yet the template uses the bare name AwakePlacement.
REGISTER_COMPONENT(EngineTests::AwakePlacement)
