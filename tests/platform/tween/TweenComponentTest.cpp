/*
 * Checks the components that build tweens from template settings. A test parses JSON, instantiates
 * it and steps quarter-second frames: the first frame runs Start, which makes the tweens, and time
 * counts from the frame after. The component holds a reference to its tween and drops it when the
 * tween ends or is killed, whether through the component or through the transform. Settings
 * outlive the tween, so it can be made again, on another object too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "tests/support/EngineTest.h"

namespace TweenTests {
namespace {

using Engine::GameObject;
using Engine::Vector3;
using Tween::TweenAnimation;
using Tween::TweenPath;

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TweenComponentTest : public TestSupport::EngineTest {
protected:
    // Returns null when the JSON does not parse. The check is an EXPECT because gtest's ASSERT
    // macros only work in functions returning void.
    GameObject* Make(const std::string& json) {
        std::string error;
        auto t = Engine::Template::Parse(json, "test", nullptr, error);
        EXPECT_TRUE(t) << error;
        return t ? Engine::Instantiate(t) : nullptr;
    }
    // A quarter is exact in binary floating point, so frame times add up without rounding.
    void Step(int frames = 1) { Tick(frames, 0.25f); }
};

// The first tween waits 0.5 s, rises to y = 4 in a second and comes back in the next, 2.5 s in
// all. The second gives its animation type as a number and is made without being started, which
// covers the other way of writing both. Both act on the same transform.
constexpr const char* Animated = R"({
  "name": "Crate",
  "components": [
    {"type": "TweenAnimation", "id": "rise", "animationType": "LocalMove", "endValueV3": [0, 4, 0],
     "duration": 1, "delay": 0.5, "easeType": "Linear", "loops": 2, "loopType": "Yoyo"},
    {"type": "TweenAnimation", "id": "grow", "animationType": 5, "endValueV3": [2, 2, 2], "autoPlay": false,
     "easeType": "InQuad"}
  ],
  "children": [{"name": "Goal", "transform": {"position": [6, 0, 0]}}]
})";

TEST_F(TweenComponentTest, TemplateComponentMakesItsTweenWhenItFirstRuns) {
    GameObject* crate = Make(Animated);
    auto animations = crate->GetComponents<TweenAnimation>();
    ASSERT_EQ(animations.size(), 2u);
    TweenAnimation* rise = animations[0];
    TweenAnimation* grow = animations[1];
    EXPECT_EQ(rise->Id(), "rise");
    EXPECT_EQ(rise->Settings().loopType, Tween::LoopType::Yoyo);
    EXPECT_EQ(grow->Settings().animationType, Tween::TweenAnimationType::Scale);
    EXPECT_EQ(grow->Settings().easeType, Tween::Ease::InQuad);
    // Instantiating reads the settings only; the tween does not exist until the first frame.
    EXPECT_FALSE(rise->GetTween());

    Step();  // Start: both tweens made; the first waits its delay, the second stays paused
    ASSERT_TRUE(rise->GetTween());
    ASSERT_TRUE(grow->GetTween());
    EXPECT_FALSE(grow->GetTween()->IsPlaying());
    Step(4);
    // Four frames are 1 s, less the delay of 0.5 s: halfway up to 4.
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(crate->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    grow->Play();
    Step(2);
    // Half a second of InQuad gives 0.25 of the way from scale 1 to 2. The time during which the
    // tween stood paused does not count.
    EXPECT_NEAR(crate->GetTransform()->LocalScale().x, 1.25f, 1e-4f);

    // Back and forth, then the tween kills itself and the component lets go of it.
    Step(6);
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_FALSE(rise->GetTween());
    // The reference is empty by now, so this must do nothing and must not crash; only CreateTween
    // brings a tween back.
    rise->Restart();  // nothing to restart
    rise->CreateTween();
    Step(4);
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 2.0f, 1e-4f);
}

TEST_F(TweenComponentTest, ControlsRewindRestartAndKill) {
    GameObject* crate = Make(Animated);
    TweenAnimation* rise = crate->GetComponent<TweenAnimation>();
    Step(5);
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 2.0f, 1e-4f);
    rise->Rewind();
    // Rewinding writes the start position at once, with no frame in between.
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 0.0f, 1e-4f);
    rise->Play();
    // A rewound tween waits its delay of 0.5 s once more before it moves.
    Step(2);  // the delay again
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 0.0f, 1e-4f);
    Step();
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 1.0f, 1e-4f);
    // With false the delay is skipped, so a single frame already gives a quarter of the rise, y =
    // 1.
    rise->Restart(false);
    Step();
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 1.0f, 1e-4f);

    // Killing the component's tween, or every tween of its transform, clears its reference.
    rise->Kill();
    EXPECT_FALSE(rise->GetTween());
    Step();
    // Killing leaves the object where it was; it neither completes nor goes back.
    EXPECT_NEAR(crate->GetTransform()->LocalPosition().y, 1.0f, 1e-4f);
    rise->CreateTween();
    ASSERT_TRUE(rise->GetTween());
    // The count is two because the paused scale tween made by Start has the same transform as its
    // target.
    EXPECT_EQ(Tween::Tweens::Kill(crate->GetTransform()), 2);
    EXPECT_FALSE(rise->GetTween());
}

TEST_F(TweenComponentTest, CopiedSettingsRecreateTheTweenOnAnotherObject) {
    GameObject* crate = Make(Animated);
    TweenAnimation* source = crate->GetComponent<TweenAnimation>();
    GameObject* other = GameObject::Create("Other");
    auto* copy = other->AddComponent<TweenAnimation>();
    // Settings() gives a reference, so the assignment replaces the whole set on the new component,
    // id included. The source has not run a frame and has no tween yet: settings alone are enough.
    copy->Settings() = source->Settings();
    copy->SetAutoPlay(false);
    copy->CreateTween();
    ASSERT_TRUE(copy->GetTween());
    EXPECT_FALSE(copy->GetTween()->IsPlaying());
    EXPECT_EQ(copy->GetTween()->Id(), "rise");
    copy->SetAutoPlay(true);
    copy->CreateTween();  // made again, and playing this time
    EXPECT_TRUE(copy->GetTween()->IsPlaying());
    Step(4);
    // The new component's Start runs in the first of these frames and must leave the existing
    // tween alone. A fresh one made there would have lost a frame and reached only y = 1.
    EXPECT_NEAR(other->GetTransform()->LocalPosition().y, 2.0f, 1e-4f);
    // The component going kills its tween.
    auto tween = copy->GetTween();
    Engine::Object::Destroy(copy);
    Step();
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenComponentTest, MovesToAnotherTransformFadesAndColoursWidgets) {
    GameObject* crate = Make(R"({
      "name": "Crate",
      "components": [{"type": "TweenAnimation", "animationType": "Move", "useTargetAsV3": true,
                      "endValueTransform": {"ref": "Goal"}, "easeType": "Linear"}],
      "children": [{"name": "Goal", "transform": {"position": [6, 0, 0]}}]
    })");
    GameObject* panel = Make(R"({
      "name": "Panel", "rectTransform": {},
      "components": [
        {"type": "CanvasGroup"},
        {"type": "Image", "color": [1, 1, 1, 1]},
        {"type": "TweenAnimation", "animationType": "Fade", "endValueFloat": 0, "easeType": "Linear"},
        {"type": "TweenAnimation", "animationType": "Color", "endValueColor": [0, 0, 1, 1], "easeType": "Linear",
         "isFrom": true}
      ]
    })");
    // A "from" tween takes its first value when it is made, before it first moves.
    Step();
    auto* image = panel->GetComponent<Widgets::Image>();
    EXPECT_NEAR(image->GetColor().r, 0.0f, 1e-4f);
    Step(2);
    // Goal is a child of the crate and moves with it. The end must therefore be its position when
    // the tween was made: half of 6 is 3, while following Goal live would overshoot.
    ExpectNear(crate->GetTransform()->Position(), Vector3(3, 0, 0));
    // The panel has both a canvas group and an image; the fade works on the group's alpha.
    EXPECT_NEAR(panel->GetComponent<Widgets::CanvasGroup>()->GetAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->GetColor().b, 1.0f, 1e-4f);
    // The tween runs from the given blue back to the image's own white, so red climbs from 0 to
    // 0.5 at half time while blue stays at 1.
    EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-4f);
}

TEST_F(TweenComponentTest, BadSettingsMakeNoTweenAndSayWhy) {
    GameObject* thing = Make(R"({
      "name": "Thing",
      "components": [
        {"type": "TweenAnimation", "id": "lost", "animationType": "Move", "targetIsSelf": false},
        {"type": "TweenAnimation", "id": "flat", "animationType": "AnchorPos"},
        {"type": "TweenAnimation", "id": "off", "animationType": "Move", "isActive": false},
        {"type": "TweenAnimation", "id": "odd", "easeType": "Wobbly", "loopType": 7}
      ]
    })");
    // Unknown enum values are logged while the template is read, before any frame, and do not stop
    // the object from being made. The warnings below come only when Start tries to build the
    // tweens.
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "easeType"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "loopType"));
    Step();
    for (auto* animation : thing->GetComponents<TweenAnimation>())
        EXPECT_FALSE(animation->GetTween()) << animation->Id();
    EXPECT_TRUE(
        log.Contains(Base::LogLevel::Warning, "'lost' on 'Thing(Clone)' makes no tween: it has no target"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "'flat' on 'Thing(Clone)' makes no tween"));
    // A component switched off in its settings makes no tween by choice, so it stays silent.
    EXPECT_FALSE(log.Contains("'off'"));
}

TEST_F(TweenComponentTest, PathComponentWalksItsPathAndOffersItsSettings) {
    GameObject* boat = Make(R"({
      "name": "Boat",
      "components": [{"type": "TweenPath", "id": "sail", "duration": 2, "easeType": "Linear",
                      "pathType": "Linear", "waypoints": [[10, 0, 0], [10, 0, 10]],
                      "orientation": "ToPath", "lookAhead": 0.05, "loops": 3, "loopType": "Restart"}]
    })");
    auto* path = boat->GetComponent<TweenPath>();
    EXPECT_EQ(path->Id(), "sail");
    EXPECT_EQ(path->Orientation(), Tween::PathOrientation::ToPath);
    EXPECT_FLOAT_EQ(path->LookAhead(), 0.05f);
    EXPECT_EQ(path->Waypoints().size(), 2u);
    EXPECT_EQ(path->GetLoopType(), Tween::LoopType::Restart);
    EXPECT_EQ(path->Loops(), 3);
    Step(3);  // Start, then half a second
    // The path is 20 long over 2 seconds; half a second covers 5.
    ExpectNear(boat->GetTransform()->Position(), Vector3(5, 0, 0));
    ExpectNear(boat->GetTransform()->Forward(), Vector3(1, 0, 0));

    // As a sequence re-bases it: kill what moves the transform, then a new path tween from its settings.
    EXPECT_EQ(Tween::Tweens::Kill(boat->GetTransform()), 1);
    EXPECT_FALSE(path->GetTween());
    auto tween = Tween::Tweens::Path(boat->GetTransform(), path->Waypoints(), path->Duration(),
                                     path->GetPathType(), path->GetPathMode());
    tween->SetLookAt(path->LookAhead(), Vector3(0, 0, -1), Vector3(0, 1, 0))
        .SetLoops(path->Loops(), path->GetLoopType())
        .SetEase(path->GetEaseType());
    Step(2);
    // The path now starts where the boat was; its stern (-z) points along the way.
    ExpectNear(boat->GetTransform()->Position(), Vector3(8.75f, 0, 0));
    ExpectNear(boat->GetTransform()->TransformDirection(Vector3(0, 0, -1)), Vector3(1, 0, 0));

    // Without waypoints the component says so and makes nothing.
    GameObject* stuck = Make(R"({"name": "Stuck", "components": [{"type": "TweenPath", "id": "none"}]})");
    Step();
    EXPECT_FALSE(stuck->GetComponent<TweenPath>()->GetTween());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning,
                             "'none' on 'Stuck(Clone)' makes no tween: it has no waypoints"));
}

}  // namespace
}  // namespace TweenTests
