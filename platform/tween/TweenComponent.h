#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class FieldReader;
}

namespace Tween {

/// Base of the scene components that hold one tween's design-time settings: it makes the tween when the
/// component first runs (unless it has one already), plays it at once with auto-play or leaves it paused,
/// and kills it with the component. The controls do nothing while there is no tween.
class TweenComponent : public Engine::Component {
public:
    /// The live tween, or null (never made, killed, or ended with auto-kill).
    std::shared_ptr<Tweener> GetTween() const;
    /// Makes the tween anew (killing the one it had): playing with auto-play, paused otherwise.
    void CreateTween();

    void Play();
    void Pause();
    void Rewind(bool includeDelay = true);
    void Restart(bool includeDelay = true);
    /// Kills the tween without completing it; the component then has none.
    void Kill();

    bool GetAutoPlay() const { return autoPlay_; }
    void SetAutoPlay(bool autoPlay) { autoPlay_ = autoPlay; }
    bool GetAutoKill() const { return autoKill_; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }

    void Start() override;
    void OnDestroy() override;

    /// Reads "autoPlay" and "autoKill".
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// A new tween from the settings, not yet played or paused; null (with a reason logged where the
    /// settings are wrong) when none can be made.
    virtual std::shared_ptr<Tweener> MakeTween() = 0;

private:
    std::shared_ptr<Tweener> tween_;
    bool autoPlay_ = true;
    bool autoKill_ = true;
};

}  // namespace Tween
