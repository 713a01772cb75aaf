/*
 * Exercises the diorama event sequences that spawn effects, show messages and overlays, and play
 * audio. Scenes are built as JSON with a Templates branch, loaded, and the sequences under test
 * are then attached to a separate object and driven directly through Initialize, Play and Ended.
 * Time moves only by explicit ticks, so the tests can look just before and just after a delay or
 * fade ends. A derived fixture adds a diorama table row for the healing message, whose term
 * depends on the diorama the world was initialised with.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaTable.h"
#include "game/data/GameDataService.h"
#include "game/data/Table.h"
#include "game/diorama/DioramaAudioPlayEventSequence.h"
#include "game/diorama/DioramaEventStep.h"
#include "game/diorama/DioramaHealingMsgEventSequence.h"
#include "game/diorama/DioramaHealingMsgView.h"
#include "game/diorama/DioramaObjectSingleTargetEffectEventSequence.h"
#include "game/diorama/DioramaUIImageEventSequence.h"
#include "game/diorama/DioramaUIParticlesEventSequence.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/mvvm/RoutineExecutor.h"
#include "platform/widgets/CanvasGroup.h"
#include "tests/game/diorama/DioramaFixture.h"
#include "tests/support/TempDir.h"

namespace DioramaTests {
namespace {

using namespace SceneJson;
using Engine::Vector3;

// An eighth of a second is exact in binary, so ticks add up without rounding: 8 make 1 s and 12
// make 1.5 s. The tick counts below rely on this when they check the frame on which a delay ends.
constexpr float Dt = 0.125f;

// Looping is off so that the duration says when the effect is over. Nested calls build the
// hierarchy, with each child being a particle system of its own.
nlohmann::json Effect(const std::string& name, float duration,
                      nlohmann::json children = nlohmann::json::array()) {
    return Node(
        name, nlohmann::json::array({Component("ParticleSystem", {{"duration", duration}, {"loop", false}})}),
        std::move(children));
}

class EffectMessageSoundSequencesTest : public DioramaTest {
protected:
    /// The fixture scene with an inactive "World/Templates" holding the effect (root 1.5 s, children 2 s and
    /// 0.5 s, a grandchild 5 s) and an interface overlay with a fade.
    void LoadWithTemplates(int coloringObjects) {
        std::vector<Vector3> at;
        // Objects stand one unit apart along x, so 12 of them occupy x = 0 to 11.
        for (int i = 0; i < coloringObjects; ++i)
            at.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        auto json = BaseScene(at);
        nlohmann::json effect =
            Effect("Sparkle", 1.5f,
                   nlohmann::json::array({Effect("Glow", 2.0f, nlohmann::json::array({Effect("Late", 5.0f)})),
                                          Effect("Burst", 0.5f)}));
        effect["transform"]["scale"] = {1, 1, 1};
        // The fade runs from alpha 0 to 1 in 0.5 s, which is 4 ticks. With autoKill off the
        // finished tween is kept, so a second Play can rewind it.
        nlohmann::json overlay = {
            {"name", "Overlay"},
            {"rectTransform", nlohmann::json::object()},
            {"components", nlohmann::json::array({Component("CanvasGroup", {{"alpha", 0}}),
                                                  Component("TweenAnimation", {{"animationType", "Fade"},
                                                                               {"endValueFloat", 1},
                                                                               {"duration", 0.5},
                                                                               {"autoKill", false}})})}};
        nlohmann::json templates =
            Node("Templates", nlohmann::json::array(), nlohmann::json::array({effect, overlay}));
        templates["active"] = false;
        // The first root object is World, which is why the tests find these nodes under
        // "World/Templates".
        json["objects"][0]["children"].push_back(templates);
        // On failure this returns from the helper alone, before a new Sequences object is made,
        // and sequences keeps its former value.
        ASSERT_TRUE(Load(json));
        sequences = Engine::GameObject::Create("Sequences");
    }

    DioramaObjectSingleTargetEffectEventSequence* MakeEffect() {
        auto* effect = sequences->AddComponent<DioramaObjectSingleTargetEffectEventSequence>();
        effect->EffectTemplate = Find("World/Templates/Sparkle");
        return effect;
    }
    // Duration is set before InitializeAutoDuration runs on the step. Each call adds another step
    // component to the shared Sequences object, so earlier steps stay valid.
    DioramaEventStep* StepOf(float duration) {
        auto* step = sequences->AddComponent<DioramaEventStep>();
        step->Duration = duration;
        step->InitializeAutoDuration(world);
        return step;
    }
    // Looks at direct children only and ignores whether they are active, so clones waiting in the
    // pool count as well as the one playing.
    static std::size_t ClonesUnder(Engine::GameObject* o) {
        std::size_t n = 0;
        for (const auto& child : o->Children())
            n += child->Name() == "Sparkle(Clone)" ? 1 : 0;
        return n;
    }

    Engine::GameObject* sequences = nullptr;
};

TEST_F(EffectMessageSoundSequencesTest, TheEffectLastsAsLongAsTheRootAndItsDirectChildren) {
    LoadWithTemplates(1);
    auto* effect = MakeEffect();
    effect->Initialize(nullptr, world);
    // The longest of 1.5 s, 2 s and 0.5 s.
    EXPECT_FLOAT_EQ(effect->EffectDuration(), 2.0f);  // the grandchild's 5 s is not looked at
}

TEST_F(EffectMessageSoundSequencesTest, ThePoolHoldsTheEffectsAliveAtOnceAndOneMore) {
    LoadWithTemplates(12);
    auto* effect = MakeEffect();
    // A 1 s effect on a 3 s step over 12 objects: one every 0.25 s, so ceil(1 / 0.25) + 1 = 5.
    Find("World/Templates/Sparkle")->GetComponent<Engine::ParticleSystem>()->Main().duration = 1.0f;
    for (const auto& child : Find("World/Templates/Sparkle")->Children())
        child->GetComponent<Engine::ParticleSystem>()->Main().duration = 0.5f;
    DioramaEventStep* step = StepOf(3.0f);
    effect->Initialize(step, world);
    ASSERT_FLOAT_EQ(effect->EffectDuration(), 1.0f);
    Engine::GameObject* target = Find("World/Objects/Obj0");
    effect->Play(step, world, target);
    ASSERT_TRUE(effect->EffectPool());
    // Five were made and one is playing, so four remain in the pool. The count under the target is
    // still five because the waiting clones sit there too.
    EXPECT_EQ(effect->EffectPool()->size(), 4u);
    EXPECT_EQ(ClonesUnder(target), 5u);
    // Nine ticks are 1.125 s, just past the 1 s effect.
    Tick(9, Dt);  // back in the pool after its second
    EXPECT_EQ(effect->EffectPool()->size(), 5u);

    // A step without duration: one.
    LoadWithTemplates(12);
    auto* single = MakeEffect();
    single->Initialize(nullptr, world);
    single->Play(StepOf(0.0f), world, Find("World/Objects/Obj0"));
    // The only clone is in use, so the pool exists but is empty.
    EXPECT_EQ(single->EffectPool()->size(), 0u);
    EXPECT_EQ(ClonesUnder(Find("World/Objects/Obj0")), 1u);
    // Played again while it is in use: a new one, which joins the pool when it comes back.
    single->Play(StepOf(0.0f), world, Find("World/Objects/Obj1"));
    EXPECT_EQ(ClonesUnder(Find("World/Objects/Obj1")), 1u);
    // 17 ticks are 2.125 s, past the 2 s effect, so both clones have come back.
    Tick(17, Dt);
    EXPECT_EQ(single->EffectPool()->size(), 2u);
}

TEST_F(EffectMessageSoundSequencesTest, TheEffectIsSizedAndPlacedAfterTheTargetsBounds) {
    LoadWithTemplates(1);
    auto* effect = MakeEffect();
    effect->Initialize(nullptr, world);
    Engine::GameObject* target = Find("World/Objects/Obj0");
    target->GetTransform()->SetLocalScale(Vector3(8, 2, 6));
    effect->Play(nullptr, world, target);
    ASSERT_EQ(ClonesUnder(target), 1u);
    Engine::GameObject* instance = nullptr;
    // Ends on the last child, which is the clone because Play has just added it.
    for (const auto& child : target->Children())
        instance = child.get();
    EXPECT_TRUE(instance->ActiveSelf());
    // The largest side, 8, over 0.1 x 20; half the bounds' height up, in the target's own scale.
    EXPECT_EQ(instance->GetTransform()->LocalScale(), Vector3(4, 4, 4));
    EXPECT_EQ(instance->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
    // Fails only when the system has no particles and is not emitting either. One of the two is
    // enough to show that it was started, since the first particle may not have appeared yet.
    EXPECT_FALSE(instance->GetComponent<Engine::ParticleSystem>()->Particles().empty() &&
                 !instance->GetComponent<Engine::ParticleSystem>()->IsEmitting());

    // Nothing without a target, or with a template without a particle system at its root.
    const std::size_t before = ClonesUnder(target);
    effect->Play(nullptr, world, nullptr);
    effect->EffectTemplate = Find("World/Templates/Overlay");
    effect->Play(nullptr, world, target);
    EXPECT_EQ(ClonesUnder(target), before);
}

class HealingMessageTest : public EffectMessageSoundSequencesTest {
protected:
    // The row goes into the table before the service reads it, and the client is initialised
    // before its service is used. Only 100034 is added here, which lets a later test use 100099 as
    // a diorama without data. LoadWithTemplates may be called from a constructor because its
    // ASSERT returns from that helper; an ASSERT written directly here would not compile.
    HealingMessageTest() {
        auto client = Content::Game::BrimlowGameClient::Instance();
        client->Initialize();
        auto row = std::make_shared<DioramaTable>();
        row->Id = 100034;
        row->HealingMsgStringId = "Diorama_100034_Healing";
        row->IsAvailable = true;
        row->ThemeId = 1;
        Table::Add<DioramaTable>(Table::DioramaTable, 100034, row);
        client->GameDataService()->AddDioramaGameDatasFromTable(Table::DioramaTable);
        LoadWithTemplates(1);
        message = sequences->AddComponent<DioramaHealingMsgEventSequence>();
    }

    // Looks the view up afresh on each call and gives null until Play has created the message
    // object.
    DioramaHealingMsgView* View() {
        return message->UiTextObj() ? message->UiTextObj()->GetComponent<DioramaHealingMsgView>() : nullptr;
    }
    // Dereferences the view without a check, so it may only be called once a message has been
    // shown.
    float Alpha() { return View()->CanvasRenderer->GetAlpha(); }

    DioramaHealingMsgEventSequence* message = nullptr;
};

TEST_F(HealingMessageTest, TheMessageComesInOnTheForegroundCanvasWithTheDioramasTerm) {
    // The world must know its diorama before Play, since the term is found through that id.
    world->Initialize(100034);
    message->Play(nullptr, world, nullptr);
    ASSERT_TRUE(View());
    EXPECT_TRUE(View()->IsAllPropertyValid());
    EXPECT_EQ(message->UiTextObj()->GetTransform()->Parent(), world->DioramaCanvasFG->GetTransform());
    // The term is read after one tick, not straight after Play.
    Tick(1, Dt);
    EXPECT_EQ(View()->Localize->GetTerm(), "Diorama_100034_Healing");
    // With the tick above this makes 13 ticks, or 1.625 s, by which time the entrance has reached
    // full opacity.
    Tick(12, Dt);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    // Played again: the same view, its entrance from the start.
    Engine::GameObject* first = message->UiTextObj();
    message->Play(nullptr, world, nullptr);
    // Two ticks are too few for the entrance to finish, so an alpha below 1 proves that it was
    // restarted and not left at its end.
    Tick(2, Dt);
    EXPECT_EQ(message->UiTextObj(), first);
    EXPECT_LT(Alpha(), 1.0f);

    // The event's end plays the exit; the view stays.
    Tick(12, Dt);
    message->Ended();
    // Six ticks, or 0.75 s, are enough for the exit to reach zero.
    Tick(6, Dt);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(message->UiTextObj(), first);
}

TEST_F(HealingMessageTest, WithoutTheDioramasDataTheTermStaysAndTheEntranceStillPlays) {
    world->Initialize(100099);
    message->Play(nullptr, world, nullptr);
    // The entrance must not depend on the lookup succeeding: 14 ticks, or 1.75 s, bring it to full
    // opacity as in the test above.
    Tick(14, Dt);
    EXPECT_EQ(View()->Localize->GetTerm(), "");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(HealingMessageTest, EndingBeforeTheEntranceStartsLeavesNoMessageOnScreen) {
    world->Initialize(100034);
    message->Play(nullptr, world, nullptr);
    message->Ended();  // in the same frame: the entrance has not begun
    // 20 ticks are 2.5 s, well beyond the 1.625 s in which an entrance completes elsewhere in this
    // fixture, so one that started late would be visible here.
    Tick(20, Dt);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(HealingMessageTest, AMissingTemplateOrAnEmptyPathShowsNothing) {
    message->HealingMsgViewTemplateResourcesPath = "";
    message->Play(nullptr, world, nullptr);
    message->HealingMsgViewTemplateResourcesPath = "Prefabs/GUI/DioramaPlay/Nothing.prefab";
    message->Play(nullptr, world, nullptr);
    Tick(2, Dt);
    EXPECT_FALSE(message->UiTextObj());
    // Nothing was created, so this checks that ending a message that never appeared does no harm.
    message->Ended();
}

TEST_F(EffectMessageSoundSequencesTest, InterfaceOverlaysComeOnTheForegroundCanvas) {
    LoadWithTemplates(1);
    auto* image = sequences->AddComponent<DioramaUIImageEventSequence>();
    image->uiImageObjTemplate = Find("World/Templates/Overlay");
    image->Play(nullptr, world, nullptr);
    ASSERT_TRUE(image->FadeObj());
    EXPECT_EQ(image->FadeObj()->GetTransform()->Parent(), world->DioramaCanvasFG->GetTransform());
    // The 0.5 s fade needs 4 ticks; the fifth leaves room for the frame on which it starts.
    Tick(5, Dt);
    EXPECT_FLOAT_EQ(image->FadeObj()->GetComponent<Widgets::CanvasGroup>()->GetAlpha(), 1.0f);
    // Played again: the same instance, its fade rewound and played.
    Engine::GameObject* first = image->FadeObj();
    image->Play(nullptr, world, nullptr);
    EXPECT_EQ(image->FadeObj(), first);
    Tick(1, Dt);
    EXPECT_LT(first->GetComponent<Widgets::CanvasGroup>()->GetAlpha(), 1.0f);

    // Particles show after their delay; the next initialisation hides them.
    auto* particles = sequences->AddComponent<DioramaUIParticlesEventSequence>();
    particles->UIParticlesObjectTemplate = Find("World/Templates/Overlay");
    particles->Delay = 2.0f;
    particles->Play(nullptr, world, nullptr);
    // 15 ticks are 1.875 s, still short of the 2 s delay. The single tick after the check reaches
    // exactly 2 s, which pins the appearance to that frame.
    Tick(15, Dt);
    EXPECT_FALSE(particles->UiParticlesObjectInstance());
    Tick(1, Dt);
    ASSERT_TRUE(particles->UiParticlesObjectInstance());
    EXPECT_TRUE(particles->UiParticlesObjectInstance()->ActiveSelf());
    // The instance is hidden and kept, not destroyed, so the pointer can still be read on the next
    // line.
    particles->Initialize(nullptr, world);
    EXPECT_FALSE(particles->UiParticlesObjectInstance()->ActiveSelf());
    // Ended while the delay runs: the layer does not come up over the screen the player went back to.
    particles->Play(nullptr, world, nullptr);
    particles->Ended();
    // 2.5 s is longer than the delay, so a wait that Ended had failed to cancel would have shown
    // the layer by now.
    Tick(20, Dt);
    EXPECT_FALSE(particles->UiParticlesObjectInstance()->ActiveSelf());
}

TEST_F(EffectMessageSoundSequencesTest, MusicAndSoundsGoThroughTheAudioServiceWhenThereIsOne) {
    LoadWithTemplates(1);
    auto* audio = sequences->AddComponent<DioramaAudioPlayEventSequence>();
    audio->AudioID = "BGM_DioramaPlay_CompleteEvent";
    // Played before any service is registered, this must simply return.
    audio->Play(nullptr, world, nullptr);  // no service: nothing

    Audio::Mixer::SetForceSilent(true);
    Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
    Container().Register<Mvvm::LocalResources>(std::make_shared<Mvvm::LocalResources>());
    auto service = std::make_shared<Content::Service::AudioService>();
    Container().Register<Content::Service::AudioService>(service);
    bool loaded = false;
    Mvvm::RoutineExecutor().RunOnCoroutine(
        [](Content::Service::AudioService& s, bool& done) -> Engine::Routine {
            co_await s.LoadAudioAll(Mvvm::ProgressResult<float>::Create());
            done = true;
        }(*service, loaded));
    // Loading is spread over frames, so up to 10 ticks are allowed and the loop stops as soon as
    // the flag is set.
    for (int i = 0; i < 10 && !loaded; ++i)
        Tick();
    ASSERT_TRUE(loaded);
    audio->Play(nullptr, world, nullptr);
    EXPECT_EQ(service->GetCurrentplayingBGMAudioId(), "BGM_DioramaPlay_CompleteEvent");
    audio->AudioPlayType = Content::Service::AudioService::AudioPlayType::SFX;
    audio->AudioID = "SFX_DioramaPlay_ObjComplete";
    audio->Play(nullptr, world, nullptr);
    // A sound effect must leave the current music id as it was.
    EXPECT_EQ(service->GetCurrentplayingBGMAudioId(), "BGM_DioramaPlay_CompleteEvent");
    EXPECT_FALSE(log.Contains(Base::LogLevel::Error, ""));
}

}  // namespace
}  // namespace DioramaTests
