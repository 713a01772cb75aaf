#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/math/Math.h"
#include "platform/tween/Tweener.h"

namespace Tween {

/// A tween of one value (float, Vector2, Vector3 or Color) read through a getter and written through a
/// setter. Made by `Tweens::To` and the transform tweens.
template <class T>
class ValueTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    /// Starts from the value the getter gives when the tween starts.
    ValueTweener(Getter getter, Setter setter, const T& end, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), endValue_(end) {}
    /// Starts from a given value.
    ValueTweener(Setter setter, const T& start, const T& end, float duration)
        : Tweener(duration), setter_(std::move(setter)), endValue_(end), fixedStart_(true), given_(start) {}

    /// For Euler angles in degrees: each axis turns the shorter way round to a non-relative end.
    void SetShortestAngles(bool shortest) { shortestAngles_ = shortest; }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void CaptureStart() override {
        start_ = fixedStart_ ? given_ : getter_();
        end_ = IsRelative() ? start_ + endValue_ : endValue_;
        if constexpr (std::is_same_v<T, Engine::Vector3>) {
            if (shortestAngles_ && !IsRelative()) {
                for (int axis = 0; axis < 3; ++axis) {
                    start_[axis] = Engine::Mathf::Repeat(start_[axis], 360.0f);
                    end_[axis] = start_[axis] + Engine::Mathf::DeltaAngle(start_[axis], end_[axis]);
                }
            }
        }
    }

    void CaptureFrom() override {
        const T current = fixedStart_ ? given_ : getter_();
        start_ = IsRelative() ? current + endValue_ : endValue_;
        end_ = current;
    }

    void Apply(int loop, float eased) override {
        setter_(start_ + (end_ - start_) * (static_cast<float>(loop) + eased));
    }

private:
    Getter getter_;
    Setter setter_;
    T endValue_;
    bool fixedStart_ = false;
    T given_{};
    bool shortestAngles_ = false;
    T start_{};
    T end_{};
};

}  // namespace Tween
