#pragma once

#include <optional>

#include "platform/mvvm/views/UIAnimation.h"

namespace Mvvm {

/// Fades the window's alpha (its canvas group, added when needed) linearly; by default from 0 to 1 when
/// entering and from 1 to 0 when exiting.
class FadeAnimation : public UIAnimation {
public:
    float From() const;
    float To() const;
    void SetFrom(float alpha) { from_ = alpha; }
    void SetTo(float alpha) { to_ = alpha; }

    void Apply(float progress) override;

    /// Reads the animation's fields, "from" and "to".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::optional<float> from_;
    std::optional<float> to_;
};

}  // namespace Mvvm
