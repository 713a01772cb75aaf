/*
 * Maps a time fraction to an eased fraction, one formula for each ease. Evaluate clamps the time
 * first, so the formulas see only values from 0 to 1. Many forms are built from another one: 1 -
 * f(1 - t) turns an "out" ease into its "in" form, and InOut joins an "in" ease to its mirror
 * image. ParseEase goes from a name to the enum through the name's position in EaseNames.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Tween {
namespace {

constexpr float Pi = Engine::Mathf::PI;
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticInOutPeriod = 0.45f;

// Four pieces of the same parabola, each shifted so that it meets its neighbour at 1. The first
// reaches 1 at t = 1 / 2.75; the second is lowest at t = 1.5 / 2.75, where it gives 0.75. The
// later low points, 0.9375 and 0.984375, make each bounce smaller.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// An elastic swing with amplitude 1 and the given period, arriving at 1 (the "out" form).
float OutElastic(float t, float period) {
    // The ends are returned exactly because the swing has not quite died out at t = 1: with period
    // 0.3 the formula gives about 1.0005 there.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    // A shift of a quarter period starts the sine at -1, so the curve leaves from 0.
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Pi) / period) + 1.0f;
}

float Power(float t, float exponent) {
    return std::pow(t, exponent);
}

// The in-out form of an "in" ease: the in ease over the first half, its mirror over the second.
template <class In>
float InOut(float t, In in) {
    // With u * u, t = 0.25 gives 0.125 and t = 0.75 gives 0.875. The halves meet at 0.5 because
    // each "in" ease passed here gives 1 at 1.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

}  // namespace

// The order must match the enum, since ParseEase casts the index to an Ease.
const std::array<std::string_view, 26> EaseNames = {
    "Linear",       "InSine",    "OutSine",    "InOutSine",   "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",      "OutCubic",  "InOutCubic", "InQuart",     "OutQuart",  "InOutQuart", "InExpo",
    "OutExpo",      "InOutExpo", "InBack",     "OutBack",     "InOutBack", "InElastic",  "OutElastic",
    "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce", "Custom"};

// The match is exact, including case; an unknown name gives nullopt.
std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < EaseNames.size(); ++i) {
        if (EaseNames[i] == name)
            return static_cast<Ease>(i);
    }
    return std::nullopt;
}

float Evaluate(Ease ease, float t) {
    t = Engine::Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return InOut(t, [](float u) { return u * u; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - Power(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return InOut(t, [](float u) { return u * u * u; });
        case Ease::InQuart:
            return Power(t, 4.0f);
        case Ease::OutQuart:
            return 1.0f - Power(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return InOut(t, [](float u) { return Power(u, 4.0f); });
        case Ease::InExpo:
            // At t = 0 the power would be 2^-10, about 0.001, so the start is set to 0 explicitly.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return InOut(t, [](float u) { return u <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (u - 1.0f)); });
        case Ease::InBack:
            // The curve first dips below 0: t = 0.5 gives about -0.088.
            return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
        }
        case Ease::InOutBack:
            return InOut(t, [](float u) {
                constexpr float s = BackOvershoot * 1.525f;
                return u * u * ((s + 1.0f) * u - s);
            });
        case Ease::InElastic:
            return 1.0f - OutElastic(1.0f - t, ElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, ElasticPeriod);
        case Ease::InOutElastic:
            return InOut(t, [](float u) { return 1.0f - OutElastic(1.0f - u, ElasticInOutPeriod); });
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float u) { return 1.0f - OutBounce(1.0f - u); });
    }
    // Reached only by a value that is not one of the enum's names.
    return t;
}

}  // namespace Tween
