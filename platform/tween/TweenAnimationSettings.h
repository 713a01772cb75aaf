#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/math/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopType.h"

namespace Tween {

/// What a tween-animation component animates on its target: the transform's world or local position,
/// world or local rotation (Euler degrees) or local scale (`endValueV3`); a rect transform's anchored
/// position or size (`endValueV2`); a graphic's colour (`endValueColor`); the alpha of a canvas group or a
/// graphic (`endValueFloat`).
enum class TweenAnimationType {
    None,
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    AnchorPos,
    UIWidthHeight,
    Color,
    Fade,
};

inline constexpr std::array<std::string_view, 10> TweenAnimationTypeNames = {
    "None",  "Move",      "LocalMove",     "Rotate", "LocalRotate",
    "Scale", "AnchorPos", "UIWidthHeight", "Color",  "Fade"};

/// The design-time settings of one tween-animation component, copied whole from one component to another.
/// `isActive` off or `isValid` off makes no tween. With `useTargetAsV3` a move ends where
/// `endValueTransform` is. The string and rectangle end values are kept and copied with the rest; no
/// animation type reads them.
struct TweenAnimationSettings {
    float delay = 0.0f;
    float duration = 1.0f;
    Ease easeType = DefaultEase;
    EaseCurve easeCurve;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    std::string id;
    bool isRelative = false;
    bool isFrom = false;
    bool isIndependentUpdate = false;
    bool isActive = true;
    bool isValid = true;
    TweenAnimationType animationType = TweenAnimationType::None;
    bool useTargetAsV3 = false;
    float endValueFloat = 0.0f;
    Engine::Vector3 endValueV3;
    Engine::Vector2 endValueV2;
    Engine::Color endValueColor = Engine::Color::White();
    std::string endValueString;
    Engine::Rect endValueRect;
    Engine::Ref<Engine::Transform> endValueTransform;
};

}  // namespace Tween
