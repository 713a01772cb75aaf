/*
 * Drives a window through creation, showing, hiding and dismissal as a queue of transitions in
 * which one runs at a time. `Show`, `Hide` and `Dismiss` go through `Enqueue` to `RunTransitions`,
 * which hands the front entry to `Begin`; without an animation it completes there, otherwise a
 * stepper finishes it later and restarts the loop. `SetState` reports a step to the subscribers
 * and to the front transition, so the states of a transition must be set before `CompleteFront`
 * removes it from the queue. `animating_` and `runningTransitions_` keep a second transition from
 * starting on top of the first.
 */
#include "platform/mvvm/views/Window.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/Executors.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/mvvm/views/GlobalWindowManager.h"
#include "platform/mvvm/views/UIAnimation.h"
#include "platform/mvvm/views/WindowManager.h"

namespace Mvvm {

Window::Window() = default;

Window::~Window() {
    // Whoever waits on a transition of this window must not wait for ever; the callbacks run next frame,
    // when the window is gone.
    auto pending = std::exchange(transitions_, {});
    for (auto& transition : pending)
        transition->Finish(true, true);
}

WindowManager* Window::GetWindowManager() const {
    return WindowManager::Of(*GetGameObject());
}

void Window::SetWindowManager(WindowManager* manager) {
    if (manager)
        manager->Add(*this);
}

WindowManager* Window::GetDefaultWindowManager() {
    if (GlobalWindowManager* global = GlobalWindowManager::Find())
        return global;
    throw NotFoundException("Can't find the GlobalWindowManager.");
}

// `created_` is set only after `OnCreate` returns, so when the hook throws the window does not
// count as created and the next `Show` runs creation again.
void Window::Create(const Bundle* bundle) {
    if (created_ || dismissed_)
        return;
    if (!GetWindowManager())
        SetWindowManager(GetDefaultWindowManager());
    SetState(WindowState::CREATE_BEGIN);
    // Hidden before the hook runs, so that `OnCreate` works on an inactive object and nothing half
    // built is seen.
    SetVisibility(false);
    OnCreate(bundle);
    created_ = true;
    SetState(WindowState::CREATE_END);
}

Transition Window::Show(bool ignoreAnimation) {
    return Enqueue(TransitionKind::Show, ignoreAnimation);
}
Transition Window::Hide(bool ignoreAnimation) {
    return Enqueue(TransitionKind::Hide, ignoreAnimation);
}
Transition Window::Dismiss(bool ignoreAnimation) {
    return Enqueue(TransitionKind::Dismiss, ignoreAnimation);
}

void Window::Activate() {
    if (activated_)
        return;
    activated_ = true;
    SetState(WindowState::ACTIVATED);
}

void Window::Passivate() {
    if (!activated_)
        return;
    activated_ = false;
    SetState(WindowState::PASSIVATED);
}

Subscription Window::SubscribeStateChanged(StateChangedHandler handler) {
    return stateChanged_.Subscribe(std::move(handler));
}

UIAnimation* Window::FindAnimation(AnimationType type) const {
    for (UIAnimation* animation : GetGameObject()->GetComponents<UIAnimation>()) {
        if (animation->IsEnabled() && animation->GetAnimationType() == type)
            return animation;
    }
    return nullptr;
}

Transition Window::Enqueue(TransitionKind kind, bool ignoreAnimation) {
    Transition transition = Transition::Make(kind, *this, ignoreAnimation);
    bool dismissQueued = std::any_of(transitions_.begin(), transitions_.end(), [](const TransitionState& t) {
        return t->kind == TransitionKind::Dismiss;
    });
    // Nothing may follow a dismissal: the request never enters the queue and comes back already
    // finished as cancelled.
    if (dismissed_ || dismissQueued) {
        transition.GetState()->Finish(true);
        return transition;
    }
    transitions_.push_back(transition.GetState());
    // Runs at once when the window is idle, so a transition without an animation is already done
    // when the caller receives it. Called from inside a running one, it returns immediately and
    // the outer loop takes the new entry later.
    RunTransitions();
    return transition;
}

void Window::RunTransitions() {
    if (runningTransitions_)
        return;
    runningTransitions_ = true;
    // Handlers run by `Begin` may destroy the window, so the reference is tested before a member
    // is touched again.
    Engine::Ref<Window> self(this);
    while (!animating_ && !transitions_.empty()) {
        TransitionState front = transitions_.front();
        if (front->done) {
            transitions_.pop_front();
            continue;
        }
        // Started and not done: it is finishing further up the stack, which goes on from there.
        if (front->started)
            break;
        // Set before `Begin`, since `SetState` passes states only to a front transition that has
        // started.
        front->started = true;
        bool finished = false;
        try {
            finished = Begin(front);
        } catch (...) {
            finished = true;
            FailFront(front);
        }
        if (!self)
            return;
        if (!finished)
            break;
    }
    runningTransitions_ = false;
}

bool Window::Begin(const TransitionState& transition) {
    switch (transition->kind) {
        case TransitionKind::Show: {
            if (Visibility()) {
                CompleteFront();
                return true;
            }
            if (!created_)
                Create(nullptr);
            if (WindowManager* manager = GetWindowManager())
                manager->BringToFront(*this);
            SetState(WindowState::ENTER_ANIMATION_BEGIN);
            SetVisibility(true);
            SetState(WindowState::VISIBLE);
            return Animate(transition, FindAnimation(AnimationType::EnterAnimation),
                           [this] { SetState(WindowState::ENTER_ANIMATION_END); });
        }
        case TransitionKind::Hide: {
            if (!Visibility()) {
                CompleteFront();
                return true;
            }
            Passivate();
            SetState(WindowState::EXIT_ANIMATION_BEGIN);
            return Animate(transition, FindAnimation(AnimationType::ExitAnimation), [this] { EndHide(); });
        }
        case TransitionKind::Dismiss: {
            if (!Visibility()) {
                // `EndDismiss` comes before `CompleteFront` so that DISMISS_BEGIN and DISMISS_END
                // still find this transition at the front.
                EndDismiss();
                CompleteFront();
                return true;
            }
            Passivate();
            SetState(WindowState::EXIT_ANIMATION_BEGIN);
            return Animate(transition, FindAnimation(AnimationType::ExitAnimation), [this] {
                EndHide();
                EndDismiss();
            });
        }
    }
    return true;
}

bool Window::Animate(const TransitionState& transition, UIAnimation* animation, std::function<void()> end) {
    bool play = animation && !transition->ignoreAnimation && animation->GetDuration() > 0.0f;
    if (!play) {
        // A skipped animation still gets its final pose, so the window does not keep one left by
        // an earlier run.
        if (animation)
            animation->Apply(1.0f);
        end();
        CompleteFront();
        return true;
    }
    animation->Apply(0.0f);
    animating_ = true;
    Engine::Ref<Window> self(this);
    Engine::Ref<UIAnimation> played(animation);
    float duration = animation->GetDuration();
    auto elapsed = std::make_shared<float>(0.0f);
    // The stepper returns false to be called again and true when it is over. With a duration of 2,
    // an elapsed 0.5 applies progress 0.25; reaching 2 applies 1 and ends the transition.
    Executors::AddStepper([self, played, transition, duration, elapsed, end = std::move(end)](float dt) {
        Window* window = self.Get();
        if (!window || transition->done) {
            transition->Finish(true);
            return true;
        }
        *elapsed += dt;
        // A little slack, so that a duration of n frames ends in the n-th frame despite float sums.
        float progress = *elapsed + 1e-4f >= duration ? 1.0f : *elapsed / duration;
        try {
            if (UIAnimation* a = played.Get())
                a->Apply(progress);
            if (progress < 1.0f)
                return false;
            window->animating_ = false;
            end();
            window->CompleteFront();
        } catch (...) {
            window->FailFront(transition);
        }
        // The queue stopped at `animating_`, so the next entry has to be started from here, after
        // a failure as well.
        if (self)
            self->RunTransitions();
        return true;
    });
    return false;
}

void Window::CompleteFront() {
    if (transitions_.empty())
        return;
    TransitionState front = transitions_.front();
    transitions_.pop_front();
    front->Finish(false);
    if (dismissed_) {
        auto rest = std::exchange(transitions_, {});
        for (auto& t : rest)
            t->Finish(true);
    }
}

void Window::FailFront(const TransitionState& transition) {
    LogManager::GetLogger<Window>().Error("Transition of '" + ObjectName() +
                                          "' failed: " + Detail::DescribeError(std::current_exception()));
    animating_ = false;
    // The exception may have come after `CompleteFront` removed the transition; popping without
    // the comparison would then drop the next one.
    if (!transitions_.empty() && transitions_.front() == transition)
        transitions_.pop_front();
    transition->Finish(true);
}

void Window::EndHide() {
    SetVisibility(false);
    SetState(WindowState::INVISIBLE);
    // The exit pose is undone once the object is inactive, so the next show does not start from
    // the end of the exit animation.
    if (UIAnimation* exit = FindAnimation(AnimationType::ExitAnimation))
        exit->Apply(0.0f);
    SetState(WindowState::EXIT_ANIMATION_END);
}

void Window::EndDismiss() {
    SetState(WindowState::DISMISS_BEGIN);
    dismissed_ = true;
    DoDismiss();
    if (BindingSet* bindings = GetBindingSet())
        bindings->Dispose();
    Engine::Object::Destroy(GetGameObject());
    SetState(WindowState::DISMISS_END);
}

void Window::SetState(WindowState state) {
    WindowState old = state_;
    state_ = state;
    stateChanged_.Raise(*this, old, state);
    // Looked up after the event, because a handler may have changed the queue. With an empty
    // queue, as when `Activate` is called on an idle window, only the subscribers hear the state.
    if (!transitions_.empty() && transitions_.front()->started && !transitions_.front()->done) {
        transitions_.front()->Pass(*this, state);
    }
}

}  // namespace Mvvm
