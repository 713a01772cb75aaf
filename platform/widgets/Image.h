#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace Widgets {

/// A rectangle of flat colour filling its rect transform (sprites come with the atlas work).
class Image : public Engine::Component {
public:
    const Engine::Color& GetColor() const { return color_; }
    void SetColor(const Engine::Color& color) { color_ = color; }

    /// Design-time field: "color".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Color color_ = Engine::Color::White();
};

}  // namespace Widgets
