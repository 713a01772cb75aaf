#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/FieldReader.h"

namespace Widgets {

/// Reads an enum field given by its name ("Vertical") or its number. An unknown name or a number out of range
/// is an error line and leaves the value.
template <class E, std::size_t N>
void ReadEnumField(Engine::FieldReader& fields, std::string_view name,
                   const std::array<std::string_view, N>& names, E& out) {
    const nlohmann::json* raw = fields.Raw(name);
    if (!raw)
        return;
    if (raw->is_string()) {
        const std::string value = raw->get<std::string>();
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == value) {
                out = static_cast<E>(i);
                return;
            }
        }
        fields.Error(name, "unknown value '" + value + "'");
        return;
    }
    int number = static_cast<int>(out);
    fields.Read(name, number);
    if (number >= 0 && static_cast<std::size_t>(number) < N) {
        out = static_cast<E>(number);
    } else {
        fields.Error(name, "value out of range");
    }
}

}  // namespace Widgets
