/*
 * Drives windows through showing, hiding, dismissal and destruction, and checks the transitions
 * those calls return. The fixture builds a global manager with two containers, and the tests put
 * windows into them and step time in frames of a quarter second. Without an animation a transition
 * finishes inside the call. With one it needs frames, and later transitions of the same window
 * wait their turn. Completion is observed through the transition's flags, its list of passed
 * states, its callbacks and a coroutine that awaits it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/Executors.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/FadeAnimation.h"
#include "platform/mvvm/views/GlobalWindowManager.h"
#include "platform/mvvm/views/SlideAnimation.h"
#include "platform/mvvm/views/Window.h"
#include "platform/mvvm/views/WindowContainer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "tests/support/EngineTest.h"

namespace Mvvm {
namespace {

using Engine::GameObject;
using States = std::vector<WindowState>;

// Counts the calls of two hooks, so that tests can tell a repeated request from one that had an
// effect.
class ProbeWindow : public Window {
public:
    int creates = 0;
    int visibilityChanges = 0;

protected:
    void OnCreate(const Bundle*) override { ++creates; }
    void OnVisibilityChanged() override { ++visibilityChanges; }
};

class OtherWindow : public Window {};

/// Hosts routines for the tests.
class Host : public Engine::Component {};

class WindowTest : public TestSupport::EngineTest {
protected:
    // MAIN is created before FORGROUND, and the stacking test relies on this order. Both are shown
    // without animation, so every test starts with visible containers.
    WindowTest() {
        auto* root = GameObject::Create("GUI", nullptr, GameObject::TransformKind::Rect);
        root->AddComponent<Widgets::Canvas>();
        global = root->AddComponent<GlobalWindowManager>();
        main = WindowContainer::Create(*global, "MAIN");
        forground = WindowContainer::Create(*global, "FORGROUND");
        main->Show(true);
        forground->Show(true);
        host = GameObject::Create("Host")->AddComponent<Host>();
    }

    template <class T = ProbeWindow>
    T* MakeWindow(const std::string& name, WindowManager& manager) {
        auto* o = GameObject::Create(name, nullptr, GameObject::TransformKind::Rect);
        auto* w = o->AddComponent<T>();
        // Must precede Create, because a window without a manager joins the global one when it is
        // created.
        w->SetWindowManager(&manager);
        w->Create();
        return w;
    }

    /// Adds a fade of `frames` test frames (0.25 s each).
    static FadeAnimation* AddFade(Window& w, AnimationType type, int frames) {
        auto* fade = w.GetGameObject()->AddComponent<FadeAnimation>();
        fade->SetAnimationType(type);
        fade->SetDuration(0.25f * static_cast<float>(frames));
        return fade;
    }

    void Frames(int n) { Tick(n, 0.25f); }

    // Plain pointers to components that belong to their game objects. The fixture does not delete
    // them.
    GlobalWindowManager* global;
    WindowContainer* main;
    WindowContainer* forground;
    Host* host;
};

TEST_F(WindowTest, ShowAndHideWithoutAnimationFinishAtOnceWithTheirStates) {
    auto* w = MakeWindow("Dialog", *main);
    // MakeWindow has already created the window, so this second call must not run OnCreate again.
    w->Create();
    EXPECT_EQ(w->creates, 1);
    EXPECT_TRUE(w->IsCreated());
    EXPECT_FALSE(w->Visibility());
    EXPECT_EQ(main->Current(), nullptr);

    Transition show = w->Show();
    EXPECT_TRUE(show.IsDone());
    EXPECT_FALSE(show.IsCancelled());
    EXPECT_EQ(show.PassedStates(), (States{WindowState::ENTER_ANIMATION_BEGIN, WindowState::VISIBLE,
                                           WindowState::ENTER_ANIMATION_END}));
    EXPECT_EQ(main->Current(), w);

    // A shown window's show finishes at once without passing any state; a late watcher still hears all.
    EXPECT_TRUE(w->Show().PassedStates().empty());
    States late;
    // Subscribed after the end, the watcher is told the three recorded states at once.
    show.OnStateChanged([&](Window&, WindowState s) { late.push_back(s); });
    EXPECT_EQ(late, show.PassedStates());

    Transition hide = w->Hide();
    EXPECT_TRUE(hide.IsDone());
    EXPECT_EQ(hide.PassedStates(), (States{WindowState::EXIT_ANIMATION_BEGIN, WindowState::INVISIBLE,
                                           WindowState::EXIT_ANIMATION_END}));
    EXPECT_FALSE(w->Visibility());
    EXPECT_EQ(main->Current(), nullptr);
    // Enabled when added to its active object, hidden by Create, shown, hidden.
    EXPECT_EQ(w->visibilityChanges, 4);
    // The window is already hidden, so the hook must stay quiet.
    w->SetVisibility(false);
    EXPECT_EQ(w->visibilityChanges, 4);
}

// Takes the transition by value, so the coroutine holds its own handle even when the caller passes
// a temporary. The frame counter is written through a reference and must outlive the wait. Callers
// start it at -1 to tell a wait that never ended.
Engine::Routine AwaitTransition(Transition transition, std::int64_t& resumedInFrame) {
    co_await transition;
    resumedInFrame = Engine::Time::GetFrameCount();
}

TEST_F(WindowTest, AnimatedTransitionTakesItsFramesAndItsWaitEndsInTheLastOne) {
    auto* w = MakeWindow("Cover", *forground);
    AddFade(*w, AnimationType::EnterAnimation, 3);
    AddFade(*w, AnimationType::ExitAnimation, 2);
    Frames(1);

    std::int64_t start = Engine::Time::GetFrameCount();
    std::int64_t resumed = -1;
    Transition show = w->Show();
    host->StartCoroutine(AwaitTransition(show, resumed));
    EXPECT_TRUE(w->Visibility());
    EXPECT_FALSE(show.IsDone());
    // The fade's starting value is applied within Show itself, so the window does not appear at
    // full alpha before the first frame.
    EXPECT_FLOAT_EQ(w->GetAlpha(), 0.0f);
    Frames(1);
    // One frame of 0.25 s out of a duration of 0.75 s gives a third.
    EXPECT_NEAR(w->GetAlpha(), 1.0f / 3.0f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(show.IsDone());
    Frames(1);
    EXPECT_TRUE(show.IsDone());
    EXPECT_EQ(resumed - start, 3);
    EXPECT_EQ(show.PassedStates().back(), WindowState::ENTER_ANIMATION_END);

    // Awaiting a transition that is already done goes on in the same step.
    std::int64_t again = -1;
    // The window is already shown, so this transition is done on return and the coroutine reaches
    // its end inside StartCoroutine.
    host->StartCoroutine(AwaitTransition(w->Show(), again));
    EXPECT_EQ(again, Engine::Time::GetFrameCount());

    start = Engine::Time::GetFrameCount();
    Transition hide = w->Hide();
    host->StartCoroutine(AwaitTransition(hide, resumed));
    Frames(2);
    EXPECT_TRUE(hide.IsDone());
    EXPECT_EQ(resumed - start, 2);
    EXPECT_FALSE(w->Visibility());
    // The exit fade is put back, so a show without animation shows the window fully.
    w->Show(true);
    EXPECT_FLOAT_EQ(w->GetAlpha(), 1.0f);
}

TEST_F(WindowTest, SlideMovesTheWindowInFromItsOffsetAndBackOutToIt) {
    auto* w = MakeWindow("Panel", *main);
    // This is the resting position. Slide offsets are relative to it, so the enter slide starts at
    // y = 20 - 400 = -380.
    w->GetRectTransform()->SetAnchoredPosition(Engine::Vector2(10, 20));
    // No type is set here, so the test relies on a new animation being an enter animation.
    auto* enter = w->GetGameObject()->AddComponent<SlideAnimation>();
    enter->SetOffset(Engine::Vector2(0, -400));
    // Half a second is two test frames.
    enter->SetDuration(0.5f);
    auto* exit = w->GetGameObject()->AddComponent<SlideAnimation>();
    exit->SetAnimationType(AnimationType::ExitAnimation);
    exit->SetOffset(Engine::Vector2(300, 0));
    exit->SetDuration(0.5f);
    Frames(1);

    w->Show();
    EXPECT_NEAR(w->GetRectTransform()->AnchoredPosition().y, 20.0f - 400.0f, 1e-3f);
    Frames(1);
    float halfway = w->GetRectTransform()->AnchoredPosition().y;
    // Only bounds are checked for the middle frame, so the test does not depend on the exact curve
    // of the movement.
    EXPECT_GT(halfway, -380.0f);
    EXPECT_LT(halfway, 20.0f);
    Frames(1);
    EXPECT_NEAR(w->GetRectTransform()->AnchoredPosition().y, 20.0f, 1e-3f);

    Transition hide = w->Hide();
    Frames(1);
    // The exit slide leads from x = 10 towards 310, so one frame in it must lie to the right of
    // 10.
    EXPECT_GT(w->GetRectTransform()->AnchoredPosition().x, 10.0f);
    Frames(1);
    EXPECT_TRUE(hide.IsDone());
    // Put back once hidden.
    EXPECT_NEAR(w->GetRectTransform()->AnchoredPosition().x, 10.0f, 1e-3f);
}

TEST_F(WindowTest, TransitionsRunInOrderAndDismissEndsTheWindow) {
    auto* w = MakeWindow("Screen", *main);
    AddFade(*w, AnimationType::EnterAnimation, 2);
    Frames(1);
    Transition show = w->Show();
    // Skipping the animation does not let the hide overtake the show: it is queued until the two
    // frames of the fade have passed.
    Transition hide = w->Hide(true);
    EXPECT_FALSE(hide.IsDone());
    Frames(2);
    EXPECT_TRUE(show.IsDone());
    EXPECT_TRUE(hide.IsDone());
    EXPECT_FALSE(w->Visibility());

    w->Show(true);
    // The raw pointer can't tell whether the window still exists. This reference turns false once
    // it is destroyed, which happens by the next frame and not within Dismiss.
    Engine::Ref<Window> ref(w);
    Transition dismiss = w->Dismiss(true);
    EXPECT_TRUE(dismiss.IsDone());
    EXPECT_FALSE(dismiss.IsCancelled());
    EXPECT_EQ(dismiss.PassedStates().back(), WindowState::DISMISS_END);
    EXPECT_TRUE(w->IsDismissed());
    EXPECT_EQ(main->Current(), nullptr);
    // A dismissed window still accepts the call, but hands back a cancelled transition.
    Transition after = w->Show();
    EXPECT_TRUE(after.IsCancelled());
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(WindowTest, DestroyingAWindowCancelsItsTransitionsAndEndsTheirWaits) {
    auto* w = MakeWindow("Doomed", *main);
    // Ten frames are far more than the test runs, so the show is still under way when the window
    // is destroyed.
    AddFade(*w, AnimationType::EnterAnimation, 10);
    Frames(1);
    std::int64_t resumed = -1;
    bool finished = false;
    Transition show = w->Show();
    // Has not started yet, since the show is ahead of it. It must be cancelled all the same, and
    // its finish callback must run.
    Transition queued = w->Hide();
    queued.OnFinish([&] { finished = true; });
    host->StartCoroutine(AwaitTransition(show, resumed));
    Engine::Object::Destroy(w->GetGameObject());
    Frames(1);
    EXPECT_TRUE(show.IsCancelled());
    EXPECT_TRUE(queued.IsCancelled());
    // The awaiting coroutine gets one more frame to resume after the cancellation.
    Frames(1);
    EXPECT_NE(resumed, -1);
    EXPECT_TRUE(finished);
}

TEST_F(WindowTest, AFailingStateHandlerCancelsThatTransitionOnlyAndItsWaitEnds) {
    auto* w = MakeWindow("Fragile", *main);
    AddFade(*w, AnimationType::EnterAnimation, 2);
    Frames(1);
    // Whatever the handler throws, the window goes on with its later transitions.
    for (int round = 0; round < 2; ++round) {
        // The first round fails at the first state of the show, the second at its last, when the
        // animation has already run.
        WindowState failOn =
            round == 0 ? WindowState::ENTER_ANIMATION_BEGIN : WindowState::ENTER_ANIMATION_END;
        Subscription failing = w->SubscribeStateChanged([failOn, round](Window&, WindowState, WindowState s) {
            if (s != failOn)
                return;
            if (round == 0)
                throw std::runtime_error("handler failed");
            // An int is not a std::exception, so a catch for that type alone would let it through.
            throw 7;
        });
        std::int64_t resumed = -1;
        Transition show = w->Show();
        host->StartCoroutine(AwaitTransition(show, resumed));
        // One frame more than the fade needs, so the show is over in either round.
        Frames(3);
        EXPECT_TRUE(show.IsCancelled()) << round;
        EXPECT_NE(resumed, -1) << round;
        failing.Dispose();
        // Proves that the failed show doesn't block the queue, and leaves the window hidden, so
        // that the next round's Show starts a new transition.
        Transition hide = w->Hide(true);
        EXPECT_TRUE(hide.IsDone()) << round;
        EXPECT_FALSE(hide.IsCancelled()) << round;
        EXPECT_FALSE(w->Visibility()) << round;
    }
    // One logged error for each round.
    EXPECT_EQ(log.Count(Base::LogLevel::Error), 2);
}

TEST_F(WindowTest, TearingDownMidAnimationLeavesNothingBehind) {
    // The transition stepper exists before the windows, so it goes first at teardown; the window's
    // cancelled transition then asks for it again.
    Executors::RunNextFrame([] {});
    // Makes the GUI object survive scene changes, so the reset below has to clear that kind of
    // object as well.
    Engine::SceneManager::DontDestroyOnLoad(global->GetGameObject());
    auto* w = MakeWindow("Cover", *forground);
    AddFade(*w, AnimationType::EnterAnimation, 10);
    Frames(1);
    bool finished = false;
    w->Show().OnFinish([&] { finished = true; });
    Frames(1);
    // Only one of the ten frames has passed since Show, so teardown meets a running transition.
    Engine::Loop::Reset();
    EXPECT_EQ(Engine::SceneManager::SceneCount(), 0);
    int left = 0;
    // The comma counts the object and then yields true as the callback's result.
    Engine::ForEachLoadedObject([&](GameObject*) { return ++left, true; }, true);
    EXPECT_EQ(left, 0);
    // Unlike destroying a single window, the reset must not run the finish callback.
    EXPECT_FALSE(finished);
}

TEST_F(WindowTest, ContainersStackTheirWindowsAndTheForegroundLiesInFront) {
    EXPECT_EQ(global->Windows(), (std::vector<Window*>{main, forground}));
    auto* a = MakeWindow("A", *main);
    auto* b = MakeWindow<OtherWindow>("B", *main);
    // Find goes by window type and looks only in its own container, so the same search in the
    // other one gives null.
    EXPECT_EQ(main->Find<OtherWindow>(), b);
    EXPECT_EQ(main->Find<ProbeWindow>(), a);
    EXPECT_EQ(forground->Find<ProbeWindow>(), nullptr);

    b->Show(true);
    a->Show(true);
    EXPECT_EQ(main->Current(), a);
    EXPECT_EQ(main->Windows().back(), a);  // shown last, drawn on top
    a->Hide(true);
    // Hiding the top window makes the one shown before it current again.
    EXPECT_EQ(main->Current(), b);
    b->Hide(true);
    EXPECT_EQ(main->Current(), nullptr);

    main->Activate();
    EXPECT_TRUE(main->IsActivated());
    EXPECT_EQ(main->GetState(), WindowState::ACTIVATED);
}

TEST_F(WindowTest, CreatingOutsideAManagerJoinsTheGlobalOneOrFailsWithoutIt) {
    auto* o = GameObject::Create("Loose", nullptr, GameObject::TransformKind::Rect);
    auto* w = o->AddComponent<ProbeWindow>();
    // No manager was set, so Create has to find one itself.
    w->Create();
    EXPECT_EQ(w->GetWindowManager(), global);

    // Destroyed at once and not at the end of a frame, so that the next Create finds no manager.
    // The fixture's pointer must not be used from here on.
    Engine::Object::DestroyImmediate(global->GetGameObject());
    auto* orphan = GameObject::Create("Orphan")->AddComponent<ProbeWindow>();
    EXPECT_THROW(orphan->Create(), NotFoundException);
    // The exception comes before OnCreate, so the window is not left half created.
    EXPECT_EQ(orphan->creates, 0);
}

}  // namespace
}  // namespace Mvvm
