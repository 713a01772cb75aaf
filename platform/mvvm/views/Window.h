#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/mvvm/Bundle.h"
#include "platform/mvvm/Event.h"
#include "platform/mvvm/Subscription.h"
#include "platform/mvvm/views/AnimationType.h"
#include "platform/mvvm/views/Transition.h"
#include "platform/mvvm/views/UIView.h"
#include "platform/mvvm/views/WindowState.h"
#include "platform/mvvm/views/WindowType.h"

namespace Mvvm {

class UIAnimation;
class WindowManager;

/// A window: a view on a template root that lives in a window manager (a container or the global one).
/// It is created once (hidden), then shown, hidden and reused, and finally dismissed (destroyed). Show,
/// hide and dismiss are transitions run one after another; each plays the enter or exit animation found
/// on the window's object unless asked to skip it. Showing brings the window to the top of its manager;
/// a window that is shown or hidden already finishes its show or hide at once. Activation is the
/// manager's business: `Activate` and `Passivate` only record it and report the state.
class Window : public UIView {
public:
    using StateChangedHandler =
        std::function<void(Window& window, WindowState oldState, WindowState newState)>;

    Window();
    ~Window() override;

    WindowType GetWindowType() const { return windowType_; }
    void SetWindowType(WindowType type) { windowType_ = type; }
    WindowState GetState() const { return state_; }
    bool IsCreated() const { return created_; }
    bool IsDismissed() const { return dismissed_; }
    bool IsActivated() const { return activated_; }

    /// The manager that holds the window (the one its object sits under), or null.
    WindowManager* GetWindowManager() const;
    /// Moves the window into a manager, on top of its windows.
    void SetWindowManager(WindowManager* manager);
    /// The manager a window goes to when it is created outside one: the scene's global window manager;
    /// fails with NotFoundException when the scene has none.
    virtual WindowManager* GetDefaultWindowManager();

    /// Runs the creation hooks once (later calls do nothing); the window is hidden afterwards. A window
    /// outside every manager joins the default one first.
    void Create(const Bundle* bundle = nullptr);

    Transition Show(bool ignoreAnimation = false);
    Transition Hide(bool ignoreAnimation = false);
    /// Hides the window when it is shown, then destroys it; later transitions are cancelled.
    Transition Dismiss(bool ignoreAnimation = false);

    void Activate();
    void Passivate();

    Subscription SubscribeStateChanged(StateChangedHandler handler);

    /// The first enabled animation of the type on the window's object, or null.
    UIAnimation* FindAnimation(AnimationType type) const;

protected:
    /// The window's own creation step (bindings, child views); the bundle may be null.
    virtual void OnCreate(const Bundle* bundle) { (void)bundle; }
    /// The window's own step when it is dismissed, before its object is destroyed.
    virtual void DoDismiss() {}

private:
    using TransitionState = std::shared_ptr<Transition::State>;

    Transition Enqueue(TransitionKind kind, bool ignoreAnimation);
    void RunTransitions();
    /// Starts the front transition; false while its animation runs.
    bool Begin(const TransitionState& transition);
    /// Plays an animation (or none), then runs `end` and completes the front transition.
    bool Animate(const TransitionState& transition, UIAnimation* animation, std::function<void()> end);
    void CompleteFront();
    /// Logs the exception being handled and ends the transition as cancelled.
    void FailFront(const TransitionState& transition);
    void EndHide();
    void EndDismiss();
    void SetState(WindowState state);

    WindowType windowType_ = WindowType::FULL;
    WindowState state_ = WindowState::NONE;
    bool created_ = false;
    bool dismissed_ = false;
    bool activated_ = false;
    bool animating_ = false;
    bool runningTransitions_ = false;
    std::deque<TransitionState> transitions_;
    Event<Window&, WindowState, WindowState> stateChanged_;
};

}  // namespace Mvvm
