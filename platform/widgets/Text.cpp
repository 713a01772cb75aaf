/*
 * Loads a text widget's fields and maps anchor names to `TextAnchor` values. Deserialize lets the
 * base class read first, then takes the alignment either as a name, through ParseAnchor, or as a
 * number. An alignment that fits neither way is reported to the reader and leaves the current
 * anchor in place.
 */
#include "platform/widgets/Text.h"

#include <array>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(Widgets::Text)

namespace Widgets {
namespace {

// A name's index here is cast straight to the enum, so the order must match `TextAnchor`:
// "MiddleCenter" sits at 4, the value of TextAnchor::MiddleCenter.
constexpr std::array<std::string_view, 9> AnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                         "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                         "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

std::optional<TextAnchor> Text::ParseAnchor(std::string_view name) {
    for (std::size_t i = 0; i < AnchorNames.size(); ++i) {
        if (AnchorNames[i] == name)
            return static_cast<TextAnchor>(i);
    }
    return std::nullopt;
}

void Text::Deserialize(Engine::FieldReader& fields) {
    Graphic::Deserialize(fields);
    fields.Read("text", text_);
    fields.Read("fontSize", fontSize_);
    fields.Read("wrap", wrap_);
    fields.Read("richText", richText_);
    if (const nlohmann::json* alignment = fields.Raw("alignment")) {
        if (alignment->is_string()) {
            if (auto anchor = ParseAnchor(alignment->get<std::string>())) {
                alignment_ = *anchor;
            } else {
                fields.Error("alignment", "unknown text anchor");
            }
        } else {
            int value = static_cast<int>(alignment_);
            fields.Read("alignment", value);
            // Checked before the cast, so that no number without an enumerator gets in: 8 is
            // LowerRight, 9 is refused.
            if (value >= 0 && value < static_cast<int>(AnchorNames.size())) {
                alignment_ = static_cast<TextAnchor>(value);
            } else {
                fields.Error("alignment", "text anchor out of range");
            }
        }
    }
}

}  // namespace Widgets
