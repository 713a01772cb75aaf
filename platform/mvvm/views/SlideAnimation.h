#pragma once

#include <optional>

#include "platform/math/Math.h"
#include "platform/mvvm/views/UIAnimation.h"

namespace Mvvm {

/// Slides the window's rect by an offset in canvas units, with an ease-out: entering, from its place plus
/// the offset to its place; exiting, from its place to its place plus the offset. Its place is where its
/// rect sits when the animation first runs.
class SlideAnimation : public UIAnimation {
public:
    const Engine::Vector2& GetOffset() const { return offset_; }
    void SetOffset(const Engine::Vector2& offset) { offset_ = offset; }

    void Apply(float progress) override;

    /// Reads the animation's fields and "offset".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Vector2 offset_{0.0f, -1920.0f};
    std::optional<Engine::Vector2> home_;
};

}  // namespace Mvvm
