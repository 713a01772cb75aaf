#include "platform/tween/TweenComponent.h"

#include "platform/engine/FieldReader.h"
#include "platform/engine/Ref.h"

namespace Tween {

std::shared_ptr<Tweener> TweenComponent::GetTween() const {
    return tween_ && tween_->IsActive() ? tween_ : nullptr;
}

void TweenComponent::CreateTween() {
    Kill();
    std::shared_ptr<Tweener> tween = MakeTween();
    if (!tween)
        return;
    tween->SetAutoKill(autoKill_);
    // The reference goes when the tween is killed, by this component or by anyone else.
    Engine::Ref<TweenComponent> self(this);
    Tweener* raw = tween.get();
    tween->OnKill([self, raw] {
        if (TweenComponent* owner = self.Get(); owner && owner->tween_.get() == raw)
            owner->tween_.reset();
    });
    if (autoPlay_) {
        tween->Play();
    } else {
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
