#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace Widgets {

/// A line of text drawn inside its rect transform.
class Text : public Engine::Component {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const Engine::Color& GetColor() const { return color_; }
    void SetColor(const Engine::Color& color) { color_ = color; }

    /// Design-time fields: "text", "fontSize", "color".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::string text_;
    int fontSize_ = 40;
    Engine::Color color_ = Engine::Color::Black();
};

}  // namespace Widgets
