/*
 * Covers the completion event: how colouring objects are revealed one by one, in which order and
 * at what pace, and how the structures fade in afterwards. Each test edits a JSON scene before
 * loading it, adding templates and event steps that refer to one another by path, so names and
 * child positions have to agree. Most reveal tests run the event through RevealTimes, which
 * records when each object takes the coloured material, while others follow the blend value of the
 * shared uncoloured material. The last tests drive the tween-copying sequences and the activation
 * of objects directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/diorama/DioramaAllObjectTargetCompleteEventSeq.h"
#include "game/diorama/DioramaColoringObjectAllTargetTweenAnimEventSequence.h"
#include "game/diorama/DioramaObjectSingleTargetTweenAnimEventSequence.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "tests/game/diorama/DioramaFixture.h"

namespace DioramaTests {
namespace {

using namespace SceneJson;
using Engine::Vector3;

// Being a power of two, this step adds up exactly, so intervals such as 0.5 s can be compared for
// equality and waits end on a predictable tick.
constexpr float Dt = 0.125f;
// The material value that the structures' fade drives: 0.2 while uncoloured in these tests, 1 when
// the fade is complete.
const char* const Blend = "_AlbedoTextureBlendRate";

class ObjectCompletionSequencesTest : public DioramaTest {
protected:
    /// The scene's templates: an inactive "World/Templates" with a scale tween "pop" and a particle effect.
    static void AddTemplates(nlohmann::json& scene) {
        // Two Yoyo loops of 0.25 s take the scale to 1.2 and back, so the tween is at its peak
        // after 0.25 s and at the original size again after 0.5 s.
        nlohmann::json pop =
            Node("Pop", nlohmann::json::array({Component("TweenAnimation", {{"id", "pop"},
                                                                            {"animationType", "Scale"},
                                                                            {"endValueV3", {1.2, 1.2, 1.2}},
                                                                            {"duration", 0.25},
                                                                            {"loopType", "Yoyo"},
                                                                            {"loops", 2}})}));
        nlohmann::json effect =
            Node("Sparkle",
                 nlohmann::json::array({Component("ParticleSystem", {{"duration", 1.0}, {"loop", false}})}));
        nlohmann::json templates =
            Node("Templates", nlohmann::json::array(), nlohmann::json::array({pop, effect}));
        templates["active"] = false;
        // World is the first root object. The references made in AddReveal point below this node,
        // so a scene that uses them needs both helpers called before Load.
        scene["objects"][0]["children"].push_back(templates);
    }

    /// A complete-event list with one step holding the reveal (and its effect, outside the step's sequences).
    static void AddReveal(nlohmann::json& scene, nlohmann::json stepFields, nlohmann::json revealFields) {
        revealFields["TweenAnimations"] =
            nlohmann::json::array({Ref("World/Templates/Pop", "TweenAnimation")});
        revealFields["completeEffectSequence"] = Ref("World/Events/CompleteEventSteps/Reveal/Effect",
                                                     "DioramaObjectSingleTargetEffectEventSequence");
        stepFields["eventSequences"] = nlohmann::json::array(
            {Ref("World/Events/CompleteEventSteps/Reveal/All", "DioramaAllObjectTargetCompleteEventSeq")});
        // The node names Reveal, All and Effect, and the list name, are spelled out again in the
        // reference paths above. Renaming one without the other breaks the link.
        AddList(scene, "CompleteEventSteps",
                {Step("Reveal", stepFields,
                      {Node("All", nlohmann::json::array(
                                       {Component("DioramaAllObjectTargetCompleteEventSeq", revealFields)})),
                       Node("Effect", nlohmann::json::array({Component(
                                          "DioramaObjectSingleTargetEffectEventSequence",
                                          {{"EffectTemplate", Ref("World/Templates/Sparkle")}})}))})});
    }

    // Compares the material itself, not its look. A structure in the middle of its fade still has
    // the uncoloured material and therefore counts as uncoloured.
    bool Coloured(const std::string& name) {
        auto* renderer = Find("World/Objects/" + name)->GetComponent<Engine::Renderer>();
        return renderer->SharedMaterial() == colored;
    }

    /// Starts the complete event with every object uncoloured, then records when each object turns coloured.
    std::map<std::string, double> RevealTimes(const std::vector<std::string>& names, int frames,
                                              float dt = Dt) {
        // Everything is made uncoloured first, otherwise objects that already have the coloured
        // material would be recorded at time 0.
        world->SetThemeObjectColoringStateAll(false, true, true);
        std::map<std::string, double> times;
        world->StartCoroutine(world->PlayDioramaCompleteEvent());
        // No time passes between starting the coroutine and this line, so whatever it reveals
        // straight away is recorded at 0.
        start = Engine::Time::GetTimeAsDouble();
        // Each pass samples and then ticks, so the state after the last tick is not recorded.
        // Objects not revealed in time are missing from the map, which is why callers check its
        // size first.
        for (int f = 0; f <= frames; ++f) {
            for (const std::string& name : names) {
                // Only the first sighting is kept; without the check each later frame would
                // overwrite it.
                if (!times.contains(name) && Coloured(name))
                    times[name] = Engine::Time::GetTimeAsDouble() - start;
            }
            Tick(1, dt);
        }
        return times;
    }

    std::vector<std::string> Names(int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back("Obj" + std::to_string(i));
        return out;
    }

    /// Objects around the origin, all on screen.
    static std::vector<Vector3> Cluster(int count) {
        std::vector<Vector3> out;
        // A grid three wide in which integer division picks the row: object 7 gets x = 7 % 3 - 1 =
        // 0 and z = 7 / 3 - 1 = 1.
        for (int i = 0; i < count; ++i)
            out.emplace_back(static_cast<float>(i % 3) - 1.0f, 0.0f, static_cast<float>(i / 3) - 1.0f);
        return out;
    }

    double start = 0.0;
};

TEST_F(ObjectCompletionSequencesTest, TheRevealSpreadsItsDurationOverTheObjects) {
    auto json = BaseScene(Cluster(8));
    AddTemplates(json);
    AddReveal(json, {{"TargetColoringObjectNames", true}}, {{"Duration", 4}});
    ASSERT_TRUE(Load(json));
    // 4 s over 8 objects is one every 0.5 s, the first at 0 and the last at 3.5 s. The 40 frames
    // reach 5 s, which also lets the last object's 1 s effect finish at 4.5 s.
    auto times = RevealTimes(Names(8), 40);
    ASSERT_EQ(times.size(), 8u);
    std::vector<double> sorted;
    for (const auto& [name, t] : times)
        sorted.push_back(t);
    // The order of reveal depends on position and not on name, so the times are sorted before the
    // gaps are measured.
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_DOUBLE_EQ(sorted[i] - sorted[i - 1], 0.5) << i;
    // Every revealed object took the template's tween; the last one holds the effect it played, back in its
    // pool a second later.
    std::string last;
    for (const auto& [name, t] : times) {
        auto* obj = Find("World/Objects/" + name);
        ASSERT_EQ(obj->GetComponents<Tween::TweenAnimation>().size(), 1u) << name;
        EXPECT_EQ(obj->GetComponent<Tween::TweenAnimation>()->Id(), "pop");
        if (t == sorted.back())
            last = name;
    }
    bool effectOnLast = false;
    // Only the last object is checked because pooled clones are reused and may have moved on from
    // earlier ones. An inactive clone means the effect was played and has been returned.
    for (const auto& child : Find("World/Objects/" + last)->Children())
        effectOnLast = effectOnLast || (child->Name() == "Sparkle(Clone)" && !child->ActiveSelf());
    EXPECT_TRUE(effectOnLast);
}

TEST_F(ObjectCompletionSequencesTest, AnAutomaticRevealTakesTheMinimumOrThePerObjectInterval) {
    struct Case {
        int objects;
        double interval;
    };
    // The finer step is needed because 0.15 s is not a multiple of 0.125 s and would be seen as
    // 0.25 s. At 1/128 s the wait ends on frame 20, at 0.15625 s, inside the allowed range of one
    // frame.
    const float dt = 1.0f / 128.0f;
    // Eight objects at 0.15 s each would take only 1.2 s, so a total of 3 s applies and gives 3 /
    // 8 = 0.375 s. Thirty objects need 30 x 0.15 = 4.5 s, which is longer, so the 0.15 s interval
    // stands.
    for (const Case c : {Case{8, 0.375}, Case{30, 0.15}}) {
        auto json = BaseScene(Cluster(c.objects));
        AddTemplates(json);
        AddReveal(json, {{"TargetColoringObjectNames", true}, {"AutoDuration", true}},
                  nlohmann::json::object());
        ASSERT_TRUE(Load(json));
        // About 1.2 s is not the whole reveal, but it holds at least three objects even at the
        // slower pace: 0, 0.375 and 0.75 s.
        auto times = RevealTimes(Names(c.objects), static_cast<int>(1.2 / dt), dt);
        std::vector<double> sorted;
        for (const auto& [name, t] : times)
            sorted.push_back(t);
        std::sort(sorted.begin(), sorted.end());
        ASSERT_GE(sorted.size(), 3u) << c.objects;
        // A timed wait ends at the first frame at or past its end.
        EXPECT_GE(sorted[1] - sorted[0], c.interval - 1e-9) << c.objects;
        EXPECT_LT(sorted[1] - sorted[0], c.interval + dt) << c.objects;
    }
}

TEST_F(ObjectCompletionSequencesTest, WithoutObjectsToCountOrATemplateNothingIsRevealedOrFaded) {
    for (bool noTemplate : {false, true}) {
        auto json = BaseScene(Cluster(3), {Vector3(4, 0, 0)});
        AddTemplates(json);
        // Either no object is counted, or there is no template.
        AddReveal(json, {{"TargetColoringObjectNames", noTemplate}}, nlohmann::json::object());
        if (noTemplate)
            EventNodes(json)[0]["children"][0]["children"][0]["components"][0]["TweenAnimations"] =
                nlohmann::json::array();
        ASSERT_TRUE(Load(json));
        auto material = world->ObjectInfo.NotColoredMaterialInstanced();
        auto times = RevealTimes(Names(3), 60);
        EXPECT_TRUE(times.empty()) << noTemplate;
        EXPECT_FALSE(Coloured("Struct0")) << noTemplate;
        // The blend is still at its starting value after 60 ticks, so the fade did not merely fail
        // to finish, it never began.
        EXPECT_FLOAT_EQ(material->GetFloat(Blend), 0.2f);
    }
}

TEST_F(ObjectCompletionSequencesTest, TheStructuresFadeInOnceTheLastObjectIsRevealed) {
    auto json = BaseScene(Cluster(1), {Vector3(4, 0, 0), Vector3(-4, 0, 0)});
    AddTemplates(json);
    // One object with a duration of 0.5 s gives a single interval of 0.5 s, or 4 ticks, before the
    // fade.
    AddReveal(json, {{"TargetColoringObjectNames", true}},
              {{"Duration", 0.5}, {"TargetStructureCompleteDuration", 1}});
    ASSERT_TRUE(Load(json));
    world->SetThemeObjectColoringStateAll(false, true, true);
    auto material = world->ObjectInfo.NotColoredMaterialInstanced();
    world->StartCoroutine(world->PlayDioramaCompleteEvent());
    // The first object is revealed within StartCoroutine, before any tick.
    EXPECT_TRUE(Coloured("Obj0"));
    Tick(4, Dt);  // the interval: now the list is empty and the fade starts with this frame's time
    // One frame into a 1 s fade from 0.2 to 1: 0.2 + 0.8 x 0.125 = 0.3.
    EXPECT_FLOAT_EQ(material->GetFloat(Blend), 0.2f + 0.8f * Dt);
    Tick(3, Dt);  // 0.5 s of frame time added up
    // Four frames are now counted, the first one included: 0.2 + 0.8 x 0.5 = 0.6.
    EXPECT_FLOAT_EQ(material->GetFloat(Blend), 0.6f);
    Tick(4, Dt);
    EXPECT_FLOAT_EQ(material->GetFloat(Blend), 1.0f);
    // Reaching full blend does not swap the material. The structures keep the uncoloured one until
    // a further wait is over.
    EXPECT_FALSE(Coloured("Struct0"));
    // Eight ticks must still not be enough; the swap belongs to the ninth, so a wait that is one
    // frame shorter fails here.
    Tick(8, Dt);
    EXPECT_FALSE(Coloured("Struct0"));
    Tick(1, Dt);  // 1 s after the blend reached 1
    EXPECT_TRUE(Coloured("Struct0"));
    EXPECT_TRUE(Coloured("Struct1"));
}

TEST_F(ObjectCompletionSequencesTest, NoColouringObjectUnderTheRootStartsTheFadeAtOnce) {
    auto json = BaseScene({}, {Vector3(4, 0, 0)});
    // The list names an object that does not exist under the root, so the list has an entry but
    // yields nothing to reveal.
    ObjectInfo(json)["ColoringObjectNames"] = nlohmann::json::array({"Elsewhere"});
    AddTemplates(json);
    AddReveal(json, {{"TargetColoringObjectNames", true}}, nlohmann::json::object());
    ASSERT_TRUE(Load(json));
    world->SetThemeObjectColoringStateAll(false, true, true);
    // Held from here: reading the shared copy through the world puts its design values back.
    auto material = world->ObjectInfo.NotColoredMaterialInstanced();
    world->StartCoroutine(world->PlayDioramaCompleteEvent());
    // No tick has run since StartCoroutine, so a higher blend shows that the fade's first step was
    // taken at once, without waiting for an interval.
    EXPECT_GT(material->GetFloat(Blend), 0.2f);
}

TEST_F(ObjectCompletionSequencesTest, TheMiddleThirdComesFirstThenTheNearestToTheMiddle) {
    // The camera looks at the pivot from 30 units away; an object inside the middle third of the screen
    // beats a nearer one (to the camera's middle point) outside it.
    auto json = BaseScene({Vector3(0, 0, 0), Vector3(0, 0, 0)});
    AddTemplates(json);
    AddReveal(json, {{"TargetColoringObjectNames", true}}, {{"Duration", 1}});
    ASSERT_TRUE(Load(json));
    Engine::Camera* camera = world->ControlCamera();
    const Engine::Transform* eye = camera->GetTransform();
    // Obj1 sits off to the side, near the camera; Obj0 in the middle, further away.
    Find("World/Objects/Obj1")
        ->GetTransform()
        ->SetPosition(eye->Position() + eye->Forward() * 5.0f + eye->Right() * 5.0f);
    Find("World/Objects/Obj0")->GetTransform()->SetPosition(eye->Position() + eye->Forward() * 25.0f);
    auto times = RevealTimes(Names(2), 12);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_LT(times["Obj0"], times["Obj1"]);
}

// Every remaining object off screen: each pass still reveals one, the nearest to the middle, so the reveal
// and the structures' fade after it always come.
TEST_F(ObjectCompletionSequencesTest, ARevealWithEveryObjectOffScreenStillEnds) {
    auto json = BaseScene({Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0)}, {Vector3(1, 0, 0)});
    AddTemplates(json);
    AddReveal(json, {{"TargetColoringObjectNames", true}},
              {{"Duration", 1.5}, {"TargetStructureCompleteDuration", 0}});
    ASSERT_TRUE(Load(json));
    const Engine::Transform* eye = world->ControlCamera()->GetTransform();
    for (int i = 0; i < 3; ++i)
        Find("World/Objects/Obj" + std::to_string(i))
            ->GetTransform()
            ->SetPosition(eye->Position() + eye->Right() * (40.0f + 10.0f * static_cast<float>(i)));
    // 30 frames are 3.75 s, leaving time after the last reveal for the structures to change.
    auto times = RevealTimes(Names(3), 30);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_LT(times["Obj0"], times["Obj1"]);
    EXPECT_LT(times["Obj1"], times["Obj2"]);
    EXPECT_TRUE(Coloured("Struct0"));
}

TEST_F(ObjectCompletionSequencesTest, CopyingTemplatesOntoAnObjectReusesAComponentOfTheSameId) {
    auto json = BaseScene(Cluster(2));
    AddTemplates(json);
    // Obj1 already carries a "pop" of its own.
    json["objects"][0]["children"][1]["children"][1]["components"].push_back(
        Component("TweenAnimation", {{"id", "pop"}, {"animationType", "Scale"}, {"autoPlay", false}}));
    ASSERT_TRUE(Load(json));
    auto* all = Find("World/Templates")->AddComponent<DioramaColoringObjectAllTargetTweenAnimEventSequence>();
    all->TweenAnimations = {Find("World/Templates/Pop")->GetComponent<Tween::TweenAnimation>()};
    auto* obj1 = Find("World/Objects/Obj1");
    auto* own = obj1->GetComponent<Tween::TweenAnimation>();
    const auto before = own->GetTween();
    ASSERT_TRUE(before);
    all->PlayImmediately(obj1);
    // Still one component: the matching id made the sequence use the object's own tween instead of
    // adding a second one.
    EXPECT_EQ(obj1->GetComponents<Tween::TweenAnimation>().size(), 1u);
    ASSERT_TRUE(own->GetTween());
    EXPECT_NE(own->GetTween(), before);          // made again
    EXPECT_FALSE(own->GetTween()->IsPlaying());  // its own auto-play setting holds

    // Without a single target the copy goes onto every object under the root, with the template's settings.
    all->Play(nullptr, world, nullptr);
    auto* copy = Find("World/Objects/Obj0")->GetComponent<Tween::TweenAnimation>();
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->Settings().duration, 0.25f);
    EXPECT_EQ(copy->Settings().loops, 2);
    EXPECT_TRUE(copy->GetAutoKill());
    // The copy has to act on the object it was put on and not on the template's transform.
    EXPECT_EQ(copy->GetTarget(), Find("World/Objects/Obj0")->GetTransform());
    // After 0.25 s the tween is at the top of its first leg. Two more ticks would bring the scale
    // back to 1 and the check would no longer show anything.
    Tick(2, Dt);
    EXPECT_GT(Find("World/Objects/Obj0")->GetTransform()->LocalScale().x, 1.0f);

    auto* single = Find("World/Templates")->AddComponent<DioramaObjectSingleTargetTweenAnimEventSequence>();
    single->TweenAnimations = all->TweenAnimations;
    single->Play(nullptr, world, nullptr);  // no target: nothing
    // This object is outside the World root, so the single-target sequence has to work from the
    // object it is given without searching the scene.
    auto* obj2 = Engine::GameObject::Create("Loose");
    single->Play(nullptr, world, obj2);
    ASSERT_TRUE(obj2->GetComponent<Tween::TweenAnimation>());
    EXPECT_TRUE(obj2->GetComponent<Tween::TweenAnimation>()->GetTargetIsSelf());
}

TEST_F(ObjectCompletionSequencesTest, ColouredStateAndTheFinishedDioramasObjects) {
    auto json = BaseScene(Cluster(2), {Vector3(4, 0, 0)});
    auto& children = json["objects"][0]["children"];
    children.push_back(Node("Fountain"));
    children.push_back(Node("Rainbow"));
    children.push_back(Node("Birds"));
    ObjectInfo(json)["CompleteStateActiveObjects"] = nlohmann::json::array({Ref("World/Fountain")});
    // The two delays separate the cases: Rainbow is due at once, Birds only after 1.5 s, or 12
    // ticks.
    ObjectInfo(json)["CompleteEventActiveObjects"] =
        nlohmann::json::array({{{"Delay", 0}, {"activeObject", Ref("World/Rainbow")}},
                               {{"Delay", 1.5}, {"activeObject", Ref("World/Birds")}}});
    AddList(
        json, "CompleteEventSteps",
        {Step("Only", {{"Duration", 0}},
              {Node("Grey", nlohmann::json::array({Component("DioramaObjectColoredStateEventSequence")})),
               Node("Appear", nlohmann::json::array({Component("DioramaCompleteEventActiveObjectSeq")}))})});
    AddList(
        json, "CompleteStateOnlyEventSteps",
        {Step("Only", {{"Duration", 0}},
              {Node("Show", nlohmann::json::array({Component("DioramaCompleteStateActiveObjectSeq")}))})});
    ASSERT_TRUE(Load(json));
    world->StartCoroutine(world->PlayDioramaCompleteEvent());
    // With its defaults the coloured-state sequence shows everything uncoloured after its 0 s wait.
    Tick(1, Dt);
    EXPECT_FALSE(Coloured("Obj0"));
    EXPECT_FALSE(Coloured("Struct0"));
    EXPECT_TRUE(Find("World/Rainbow")->ActiveSelf());
    EXPECT_FALSE(Find("World/Birds")->ActiveSelf());
    // With the tick above this is 11 ticks, or 1.375 s, one frame short of the delay.
    Tick(10, Dt);
    EXPECT_FALSE(Find("World/Birds")->ActiveSelf());
    Tick(1, Dt);  // 1.5 s after the play
    EXPECT_TRUE(Find("World/Birds")->ActiveSelf());

    // Showing the finished state takes effect within the call, and initialising the event
    // afterwards hides the object again, so no tick is needed between the checks.
    world->PlayDioramaCompleteStateOnlyEvent();
    EXPECT_TRUE(Find("World/Fountain")->ActiveSelf());
    world->InitializeDioramaCompleteStateOnlyEvent();
    EXPECT_FALSE(Find("World/Fountain")->ActiveSelf());
}

}  // namespace
}  // namespace DioramaTests
