#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopType.h"

namespace Tween {

/// One running animation of a value from a start to an end over a duration, driven once per frame by the
/// tween engine (`Tweens`). A new tween plays at once; it waits its delay, takes its start value from the
/// property at that moment (or jumps to its start at once when made `From`), and writes the property every
/// frame until its loops are done. Game time runs it unless it is set to run on unscaled time.
///
/// A tween tied to a target (`SetTarget`; the transform tweens tie themselves) ends silently once the target
/// is destroyed: no property write and no callback reach a dead object. A killed tween stays a valid object
/// that does nothing: check `IsActive`. By default a tween is killed when it completes.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Settings. Each returns the tween for chaining; they are meant for before the tween starts.
    Tweener& SetEase(Ease ease);
    /// Eases by a curve (the ease becomes `Custom`).
    Tweener& SetEase(EaseCurve curve);
    Tweener& SetDelay(float seconds);
    /// `loops` plays in all (-1: for ever; 0 counts as 1).
    Tweener& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tweener& SetId(std::string id);
    /// Ties the tween to an object's life, and lets `Tweens::Kill(target)` find it.
    Tweener& SetTarget(const Engine::Object* target);
    /// The end value counts from the start value (end = start + given end).
    Tweener& SetRelative(bool relative = true);
    /// Runs on unscaled time when true, on game time otherwise.
    Tweener& SetUpdate(bool independentOfTimeScale);
    Tweener& SetAutoKill(bool autoKill);
    /// Runs from the given end value to the property's current value; the property takes the given value at
    /// once. Honours the relative flag set before it.
    Tweener& From();
    Tweener& OnComplete(std::function<void()> callback);
    Tweener& OnUpdate(std::function<void()> callback);
    Tweener& OnKill(std::function<void()> callback);

    // Control.
    void Play();
    void Pause();
    /// Back to the start, paused: the property takes the start value (when the tween had started). With
    /// `includeDelay` the delay is waited again on the next play.
    void Rewind(bool includeDelay = true);
    /// Rewinds and plays; a non-negative `changeDelayTo` becomes the delay first.
    void Restart(bool includeDelay = true, float changeDelayTo = -1.0f);
    /// Jumps to the end of the last loop (of the current loop when it loops for ever) and completes.
    void Complete();
    /// Ends the tween; with `complete` it completes first.
    void Kill(bool complete = false);

    // State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return complete_; }
    /// Seconds into the current loop.
    float Elapsed() const { return static_cast<float>(position_); }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    LoopType GetLoopType() const { return loopType_; }
    Ease GetEase() const { return ease_; }
    bool IsRelative() const { return relative_; }
    bool IsIndependentUpdate() const { return independentUpdate_; }
    bool IsAutoKill() const { return autoKill_; }
    const std::string& Id() const { return id_; }
    /// Whether the tween is tied to this object (and the object still lives).
    bool TargetIs(const Engine::Object* target) const;

protected:
    explicit Tweener(float duration);

    /// Reads the start value from the property and settles the end value (relative, shortest angles).
    virtual void CaptureStart() = 0;
    /// The `From` set-up: the current value becomes the end, the given end value the start.
    virtual void CaptureFrom() = 0;
    /// Writes the property: `loop` whole changes already done (incremental loops), plus the eased fraction.
    virtual void Apply(int loop, float eased) = 0;
    /// True while a back-and-forth loop runs backwards (paths turn to face their way of travel).
    bool IsRunningBackwards() const;

private:
    friend class Tweens;

    /// One frame: the frame's game or unscaled seconds.
    void Advance(double seconds);
    void ApplyAt(int loop, double fraction);
    void Finish();
    bool TargetDead() const;
    /// Ends without any callback (the target is gone).
    void DropSilently();
    void Call(const std::function<void()>& callback, const char* what);

    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = DefaultEase;
    EaseCurve curve_;
    std::string id_;
    const Engine::Object* target_ = nullptr;
    std::weak_ptr<Engine::LifeToken> targetLife_;
    bool relative_ = false;
    bool independentUpdate_ = false;
    bool autoKill_ = true;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void()> onKill_;

    double delayElapsed_ = 0.0;
    double position_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    /// The frame in which the tween was made or restarted: it first moves in the frame after.
    std::int64_t holdFrame_ = 0;
};

}  // namespace Tween
