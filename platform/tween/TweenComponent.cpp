/*
 * Keeps one tween per component and ties its life to it. `Start` makes the tween through the
 * subclass's `MakeTween`, the controls forward to it while it is live, and `OnDestroy` kills it.
 */
#include "platform/tween/TweenComponent.h"

#include "platform/engine/FieldReader.h"

namespace Tween {

std::shared_ptr<Tweener> TweenComponent::GetTween() const {
    // A tween killed by anyone (auto-kill, a kill by target or id) counts as gone.
    return tween_ && tween_->IsActive() ? tween_ : nullptr;
}

void TweenComponent::CreateTween() {
    // The old tween goes first, so two never drive the property together; if `MakeTween` then
    // fails, the component has none.
    Kill();
    std::shared_ptr<Tweener> tween = MakeTween();
    if (!tween)
        return;
    tween->SetAutoKill(autoKill_);
    if (autoPlay_) {
        tween->Play();
    } else {
        // Needed because a new tween starts out playing.
        tween->Pause();
    }
    tween_ = std::move(tween);
}

void TweenComponent::Play() {
    if (auto tween = GetTween())
        tween->Play();
}

void TweenComponent::Pause() {
    if (auto tween = GetTween())
        tween->Pause();
}

void TweenComponent::Rewind(bool includeDelay) {
    if (auto tween = GetTween())
        tween->Rewind(includeDelay);
}

void TweenComponent::Restart(bool includeDelay) {
    if (auto tween = GetTween())
        tween->Restart(includeDelay);
}

void TweenComponent::Kill() {
    // Emptying `tween_` first means a kill callback that calls `GetTween` already finds none.
    if (auto tween = std::move(tween_))
        tween->Kill(false);
}

void TweenComponent::Start() {
    if (!GetTween())
        CreateTween();
}

void TweenComponent::OnDestroy() {
    Kill();
}

void TweenComponent::Deserialize(Engine::FieldReader& fields) {
    fields.Read("autoPlay", autoPlay_);
    fields.Read("autoKill", autoKill_);
}

}  // namespace Tween
