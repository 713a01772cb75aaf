#pragma once

#include <optional>
#include <string_view>

namespace L10n {

/// What a term's translations hold: a text, or the name of an asset of that kind.
enum class TermType { Text, Font, Texture, AudioClip, GameObject, Sprite, Material, Object };

/// The type of a name ("text", "Sprite"; compared without regard to case), or none.
std::optional<TermType> ParseTermType(std::string_view name);

}  // namespace L10n
