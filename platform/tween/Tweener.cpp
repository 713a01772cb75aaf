/*
 * Runs a tween's clock and life cycle, leaving the property itself to subclasses. `Advance` uses
 * up the delay, captures the start value once, counts loops and passes a fraction to `ApplyAt`,
 * which eases it and calls `Apply`. `Finish` writes the last value and runs the callbacks.
 * Callbacks can kill the tween and a write can find its target dead, so `killed_` is checked again
 * after such calls.
 */
#include "platform/tween/Tweener.h"

#include <cmath>
#include <exception>

#include "platform/base/Log.h"
#include "platform/engine/Time.h"

namespace Tween {
namespace {

// Frame times add up in doubles as the engine clock does; this absorbs the last rounding step so that a
// tween of d seconds ends in the same frame as a wait of d seconds.
constexpr double TimeEpsilon = 1e-9;

}  // namespace

// A negative, infinite or NaN duration becomes 0, which completes on the first advance after the
// delay.
Tweener::Tweener(float duration)
    : duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f),
      holdFrame_(Engine::Time::GetFrameCount()) {}

Tweener& Tweener::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tweener& Tweener::SetEase(EaseCurve curve) {
    curve_ = std::move(curve);
    ease_ = Ease::Custom;
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    delay_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tweener& Tweener::SetLoops(int loops, LoopType type) {
    // 0 becomes 1, and anything below -1, such as -5, becomes -1.
    loops_ = loops == 0 ? 1 : (loops < -1 ? -1 : loops);
    loopType_ = type;
    return *this;
}

Tweener& Tweener::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tweener& Tweener::SetTarget(const Engine::Object* target) {
    target_ = target;
    targetLife_ =
        target ? std::weak_ptr<Engine::LifeToken>(target->Life()) : std::weak_ptr<Engine::LifeToken>();
    return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tweener& Tweener::SetUpdate(bool independentOfTimeScale) {
    independentUpdate_ = independentOfTimeScale;
    return *this;
}

Tweener& Tweener::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tweener& Tweener::From() {
    if (killed_ || started_ || TargetDead())
        return *this;
    CaptureFrom();
    // Marks the values as captured, so `Advance` does not later run `CaptureStart` over them.
    started_ = true;
    ApplyAt(0, 0.0);
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tweener& Tweener::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tweener& Tweener::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tweener::Play() {
    if (killed_ || complete_)
        return;
    playing_ = true;
}

void Tweener::Pause() {
    playing_ = false;
}

void Tweener::Rewind(bool includeDelay) {
    if (killed_)
        return;
    if (started_) {
        ApplyAt(0, 0.0);
        if (killed_)
            return;
    }
    position_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = false;
    // Without the delay, the wait is marked as already served. `started_` stays set, so the next
    // play reuses the captured values.
    delayElapsed_ = includeDelay ? 0.0 : delay_;
}

void Tweener::Restart(bool includeDelay, float changeDelayTo) {
    if (killed_)
        return;
    // Must precede `Rewind`, which copies `delay_` when the delay is skipped.
    if (changeDelayTo >= 0.0f)
        SetDelay(changeDelayTo);
    Rewind(includeDelay);
    if (killed_)
        return;
    playing_ = true;
    holdFrame_ = Engine::Time::GetFrameCount();
}

void Tweener::Complete() {
    if (killed_ || complete_)
        return;
    if (TargetDead()) {
        DropSilently();
        return;
    }
    if (!started_) {
        CaptureStart();
        started_ = true;
    }
    delayElapsed_ = delay_;
    Finish();
}

void Tweener::Kill(bool complete) {
    if (killed_)
        return;
    if (complete && !complete_) {
        Complete();
        // With auto-kill, `Complete` has already killed the tween; going on would run the kill
        // callback twice.
        if (killed_)
            return;
    }
    killed_ = true;
    playing_ = false;
    if (!TargetDead())
        Call(onKill_, "kill");
}

bool Tweener::TargetIs(const Engine::Object* target) const {
    // The life check matters because a new object can reuse a dead one's address.
    return target && target_ == target && !TargetDead();
}

bool Tweener::IsRunningBackwards() const {
    return loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
}

void Tweener::Advance(double seconds) {
    if (killed_ || !playing_ || complete_)
        return;
    if (TargetDead()) {
        DropSilently();
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ + TimeEpsilon < delay_)
            return;
        // Time beyond the delay goes into the animation: a delay of 0.5 with 0.48 served and a
        // frame of 0.05 passes on 0.03.
        seconds = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
    }
    if (!started_) {
        CaptureStart();
        started_ = true;
    }
    // Also keeps a zero duration out of the divisions below; even an endless tween completes here.
    if (duration_ <= 0.0f) {
        Finish();
        return;
    }
    position_ += seconds;
    if (position_ + TimeEpsilon >= duration_) {
        // One long frame can cover several loops: at duration 1, position 2.3 gives 2 wraps and
        // leaves 0.3.
        const double wraps = std::floor((position_ + TimeEpsilon) / duration_);
        if (loops_ >= 0 && completedLoops_ + wraps >= loops_) {
            Finish();
            return;
        }
        completedLoops_ += static_cast<int>(wraps);
        // The epsilon can count a loop a hair early, which would leave a tiny negative position.
        position_ = std::max(0.0, position_ - wraps * duration_);
    }
    ApplyAt(completedLoops_, position_ / duration_);
    if (!killed_)
        Call(onUpdate_, "update");
}

void Tweener::ApplyAt(int loop, double fraction) {
    if (TargetDead()) {
        DropSilently();
        return;
    }
    // Odd yoyo loops mirror time before easing, so they retrace the same curve: fraction 0.25 of
    // loop 1 is evaluated at 0.75.
    double t = loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1.0 - fraction : fraction;
    float eased = ease_ == Ease::Custom ? curve_.Evaluate(static_cast<float>(t))
                                        : Evaluate(ease_, static_cast<float>(t));
    Apply(loopType_ == LoopType::Incremental ? loop : 0, eased);
}

void Tweener::Finish() {
    // A tween that loops for ever completes at the end of the loop it is in.
    const int last = loops_ < 0 ? completedLoops_ : loops_ - 1;
    // Holds the last loop's index during the write, because `IsRunningBackwards` reads it; the
    // full count is set afterwards. A yoyo of 2 loops has last index 1 and ends back at its start.
    completedLoops_ = last;
    position_ = duration_;
    ApplyAt(last, 1.0);
    if (killed_)
        return;
    completedLoops_ = last + 1;
    complete_ = true;
    playing_ = false;
    Call(onUpdate_, "update");
    if (killed_)
        return;
    Call(onComplete_, "complete");
    if (autoKill_ && !killed_)
        Kill(false);
}

bool Tweener::TargetDead() const {
    if (!target_)
        return false;
    auto life = targetLife_.lock();
    // Either sign counts as dead: the token is gone, or it is still held but marked not alive.
    return !life || !life->alive;
}

void Tweener::DropSilently() {
    killed_ = true;
    playing_ = false;
}

void Tweener::Call(const std::function<void()>& callback, const char* what) {
    if (!callback)
        return;
    // An exception from a callback is logged and goes no further, so `Finish` can still reach its
    // auto-kill.
    try {
        callback();
    } catch (const std::exception& e) {
        Base::Log::Error(std::string("A tween's ") + what + " callback failed: " + e.what());
    } catch (...) {
        Base::Log::Error(std::string("A tween's ") + what + " callback failed");
    }
}

}  // namespace Tween
