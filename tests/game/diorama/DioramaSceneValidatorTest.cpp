/*
 * Checks the scene validator by building one sound scene in JSON, damaging a single spot at a time
 * and looking for the matching problem line. The fixture's table rows and the scene must agree on
 * the names "Obj0" and "Obj1", because the validator compares the two. Problems are read both from
 * the returned list and from the warnings in the log, and a last test reaches the validator
 * through the world's own initialization.
 */
#include <gtest/gtest.h>

#include "game/data/ColoringObjectTable.h"
#include "game/data/Table.h"
#include "game/diorama/DioramaSceneValidator.h"
#include "tests/game/diorama/DioramaFixture.h"

namespace DioramaTests {
namespace {

using namespace SceneJson;
using Engine::Vector3;

class DioramaSceneValidatorTest : public DioramaTest {
protected:
    // The file name in the template path gives the object its name: row 103401 stands for "Obj0"
    // and row 103402 for "Obj1". The scene must list exactly these names to pass.
    DioramaSceneValidatorTest() {
        // Diorama 100034 holds the templates "Obj0" and "Obj1".
        for (int i = 0; i < 2; ++i) {
            auto row = std::make_shared<ColoringObjectTable>();
            row->Id = 103401 + i;
            row->DioramaId = 100034;
            row->ObjectTemplateFilePath =
                "DynamicAssets/Bundle100034_ColoringObject/Obj" + std::to_string(i) + ".json";
            Table::Add<ColoringObjectTable>(Table::ColoringObjectTable, row->Id, row);
        }
    }

    /// A sound scene: both objects, a structure, the rig, and a reveal with its effect.
    nlohmann::json Sound() {
        // The damaging edits further down reach nodes by index, so this layout must hold: under
        // the world, child 0 is the camera pivot and child 1 the object root, whose children are
        // Obj0, Obj1 and Struct0.
        auto json = BaseScene({Vector3(0, 0, 0), Vector3(2, 0, 0)}, {Vector3(4, 0, 0)});
        nlohmann::json pop =
            Node("Pop", nlohmann::json::array(
                            {Component("TweenAnimation", {{"id", "pop"}, {"animationType", "Scale"}})}));
        nlohmann::json sparkle = Node("Sparkle", nlohmann::json::array({Component("ParticleSystem")}));
        nlohmann::json templates =
            Node("Templates", nlohmann::json::array(), nlohmann::json::array({pop, sparkle}));
        // The templates' parent is switched off, yet references to "World/Templates/..." still
        // have to resolve, since the sound scene must report no missing tween or effect.
        templates["active"] = false;
        json["objects"][0]["children"].push_back(templates);
        // The reference is a path through the scene, so it has to match the names given below: the
        // step "Reveal" inside the list "CompleteEventSteps", with "All" as its child.
        nlohmann::json stepFields = {
            {"eventSequences", nlohmann::json::array({Ref("World/Events/CompleteEventSteps/Reveal/All",
                                                          "DioramaAllObjectTargetCompleteEventSeq")})}};
        // "All" must stay the step's child 0 and "Effect" its child 1, because the reveal and
        // effect cases address them by those positions.
        AddList(
            json, "CompleteEventSteps",
            {Step("Reveal", stepFields,
                  {Node("All", nlohmann::json::array({Component(
                                   "DioramaAllObjectTargetCompleteEventSeq",
                                   {{"TweenAnimations",
                                     nlohmann::json::array({Ref("World/Templates/Pop", "TweenAnimation")})},
                                    {"completeEffectSequence",
                                     Ref("World/Events/CompleteEventSteps/Reveal/Effect",
                                         "DioramaObjectSingleTargetEffectEventSequence")}})})),
                   Node("Effect", nlohmann::json::array(
                                      {Component("DioramaObjectSingleTargetEffectEventSequence",
                                                 {{"EffectTemplate", Ref("World/Templates/Sparkle")}})}))})});
        return json;
    }

    // A scene that does not load gives a made-up problem instead of an empty list, so it can
    // neither pass as sound nor match an expected line.
    std::vector<std::string> Check(const nlohmann::json& json) {
        if (!Load(json))
            return {"not loaded"};
        return DioramaSceneValidator::Validate(*world, 100034);
    }
};

TEST_F(DioramaSceneValidatorTest, ASoundSceneHasNoProblem) {
    EXPECT_EQ(Check(Sound()), std::vector<std::string>{});
}

TEST_F(DioramaSceneValidatorTest, EachProblemIsNamedInOneLogLine) {
    struct Case {
        const char* what;
        // Edits a fresh copy of the sound scene, so the damage of one case never reaches the next.
        std::function<void(nlohmann::json&)> breakIt;
        // Holds the message without its "Diorama scene 'Fixture': " prefix, which is added for the
        // comparison with the returned list; the log is searched for this text alone.
        const char* expected;
    };
    // Indices in the messages count from zero along the scene's lists. The sound scene has one
    // step, so the null pushed after it is reported as EventSteps[1], while damage to the existing
    // step is reported as EventSteps[0].
    const Case cases[] = {
        {"no camera", [](nlohmann::json& j) { WorldComponent(j).erase("controlCamera"); },
         "the world has no control camera"},
        {"no zoom",
         [](nlohmann::json& j) { j["objects"][0]["children"][0]["children"][0]["components"].erase(1); },
         "the control camera has no CameraZoom"},
        {"no pitch-yaw", [](nlohmann::json& j) { j["objects"][0]["children"][0]["components"].erase(1); },
         "the camera pivot 'Pivot' has no PitchYaw"},
        {"no root", [](nlohmann::json& j) { ObjectInfo(j).erase("objectRoot"); },
         "the world has no object root"},
        {"no material", [](nlohmann::json& j) { ObjectInfo(j).erase("NotColoredMaterial"); },
         "the world has no NotColoredMaterial"},
        {"a name the table lacks",
         [](nlohmann::json& j) { ObjectInfo(j)["ColoringObjectNames"].push_back("Struct0"); },
         "ColoringObjectNames holds 'Struct0', which no colouring object of diorama 100034 names"},
        {"a table object not listed",
         [](nlohmann::json& j) { ObjectInfo(j)["ColoringObjectNames"].erase(1); },
         "the table's colouring object 103402 ('Obj1') is not in ColoringObjectNames"},
        {"a listed object missing",
         [](nlohmann::json& j) { j["objects"][0]["children"][1]["children"][1]["name"] = "Other"; },
         "the colouring object 'Obj1' is not an active object under the root"},
        {"a structure without a mesh",
         [](nlohmann::json& j) { j["objects"][0]["children"][1]["children"][2]["components"].erase(0); },
         "the structure 'Struct0' has no mesh renderer with a mesh"},
        {"a name twice",
         [](nlohmann::json& j) { j["objects"][0]["children"][1]["children"][2]["name"] = "Obj0"; },
         "the name 'Obj0' is used twice under the object root"},
        {"an empty step",
         [](nlohmann::json& j) { EventNodes(j)[0]["components"][0]["EventSteps"].push_back(nullptr); },
         "CompleteEventSteps.EventSteps[1] is empty"},
        {"a negative duration",
         [](nlohmann::json& j) { EventNodes(j)[0]["children"][0]["components"][0]["Duration"] = -1; },
         "CompleteEventSteps.EventSteps[0] has a negative duration"},
        {"a reveal without templates",
         [](nlohmann::json& j) {
             // Only the list of "All" is emptied; the step still refers to the sequence, so the
             // problem is reported at eventSequences[0] and not as a missing sequence.
             EventNodes(j)[0]["children"][0]["children"][0]["components"][0]["TweenAnimations"] =
                 nlohmann::json::array();
         },
         "CompleteEventSteps.EventSteps[0].eventSequences[0] has no tween templates"},
        {"an effect without a particle system",
         [](nlohmann::json& j) {
             // "Pop" exists but carries only a tween, so the reference resolves and the particle
             // system is what is lacking. The message path runs through eventSequences[0] because
             // "All" is what points to the effect.
             EventNodes(j)[0]["children"][0]["children"][1]["components"][0]["EffectTemplate"] =
                 Ref("World/Templates/Pop");
         },
         "CompleteEventSteps.EventSteps[0].eventSequences[0].completeEffectSequence has no effect template "
         "with a "
         "particle system"},
    };
    for (const Case& c : cases) {
        auto json = Sound();
        c.breakIt(json);
        // Without this, a warning left by an earlier case could satisfy the log check of this one.
        log.Clear();
        const auto problems = Check(json);
        ASSERT_FALSE(problems.empty()) << c.what;
        // The whole list is searched because one edit may raise more than one problem, and the
        // order is not part of the test.
        bool found = false;
        for (const std::string& p : problems)
            found = found || p == std::string("Diorama scene 'Fixture': ") + c.expected;
        EXPECT_TRUE(found) << c.what << ": " << problems.front();
        EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, c.expected)) << c.what;
        // Removes this case's world, with a tick for the removal to take effect, before the next
        // case loads a scene with the same names.
        Engine::Object::Destroy(scene->GetRootGameObjects().front());
        Tick();
    }
}

TEST_F(DioramaSceneValidatorTest, BindingTheWorldRunsItWhenSwitchedOn) {
    auto json = Sound();
    // A missing material gives the validator something to report, so the warning shows whether it
    // has run.
    ObjectInfo(json).erase("NotColoredMaterial");
    DioramaSceneValidator::SetEnabled(true);
    ASSERT_TRUE(Load(json));
    // Loading alone must not validate, even with the switch on. Checking the log here pins the
    // later warning to Initialize.
    EXPECT_FALSE(log.Contains(Base::LogLevel::Warning, "NotColoredMaterial"));
    world->Initialize(100034);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning,
                             "Diorama scene 'Fixture': the world has no NotColoredMaterial"));
}

}  // namespace
}  // namespace DioramaTests
