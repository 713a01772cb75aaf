#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextAnchor.h"

namespace Widgets {

/// A UTF-8 text laid out in the object's rect. The font size is in canvas units (reference pixels); lines
/// break at '\n' and, with wrapping, at the rect's width. With rich text on (the default) colour tags in the
/// text are drawn as colours, not as letters (see `RichText`).
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float GetFontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor GetAlignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool GetWrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool GetSupportRichText() const { return richText_; }
    void SetSupportRichText(bool richText) { richText_ = richText; }

    /// The anchor of a name ("MiddleCenter"), or none.
    static std::optional<TextAnchor> ParseAnchor(std::string_view name);

    /// Reads the graphic's fields, "text", "fontSize", "alignment" (a name or its number), "wrap" and
    /// "richText".
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::string text_;
    float fontSize_ = 40.0f;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool richText_ = true;
};

}  // namespace Widgets
