/*
 * Forwards the engine's frame and destroy calls to the shared `Tweens`.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/tween/Tweens.h"

namespace Tween {

void TweenRunner::Update() {
    Tweens::Update();
}

void TweenRunner::OnDestroy() {
    Tweens::Clear();
}

}  // namespace Tween
