/*
 * Turns a type name into its TermType by searching a fixed table from the top, ignoring case, so
 * "audioclip" gives AudioClip.
 */
#include "platform/l10n/TermType.h"

#include <utility>

#include "platform/base/AsciiText.h"

namespace L10n {

std::optional<TermType> ParseTermType(std::string_view name) {
    // A new TermType enumerator needs a row here, or its name parses to nullopt.
    static constexpr std::pair<std::string_view, TermType> Names[] = {
        {"Text", TermType::Text},
        {"Font", TermType::Font},
        {"Texture", TermType::Texture},
        {"AudioClip", TermType::AudioClip},
        {"GameObject", TermType::GameObject},
        {"Sprite", TermType::Sprite},
        {"Material", TermType::Material},
        {"Object", TermType::Object},
    };
    for (const auto& [text, type] : Names) {
        if (Base::AsciiText::EqualsIgnoringCase(text, name))
            return type;
    }
    return std::nullopt;
}

}  // namespace L10n
