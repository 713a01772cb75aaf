#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Tween {

/// How a tween's value moves from its start to its end over the tween's time. "In" eases start slowly, "Out"
/// eases end slowly, "InOut" eases do both. Back overshoots by 1.70158 (in-out: by 1.70158 * 1.525), elastic
/// swings with amplitude 1 and period 0.3 (in-out: 0.45), bounce drops like a ball. `Custom` follows the
/// tween's ease curve.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

/// The ease of every tween that sets none: it starts fast and settles gently on its end value.
constexpr Ease DefaultEase = Ease::OutQuad;

/// The eased fraction at time fraction t (0 gives 0 and 1 gives 1; back and elastic leave [0, 1] between).
/// `Custom` has no curve here and is linear.
float Evaluate(Ease ease, float t);

/// The ease's name as templates spell it ("InOutQuad"), in the enum's order.
extern const std::array<std::string_view, 26> EaseNames;
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Tween
