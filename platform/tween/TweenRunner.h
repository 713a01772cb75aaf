#pragma once

#include "platform/engine/Component.h"

namespace Tween {

/// Runs the tweens once per frame. `Tweens` puts one on a hidden object kept across scene changes when the
/// first tween is made; when the engine tears its objects down the runner drops every tween with them.
class TweenRunner : public Engine::Component {
public:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Tween
