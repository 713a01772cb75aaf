#include "platform/l10n/TermType.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace L10n {

std::optional<TermType> ParseTermType(std::string_view name) {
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
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [text, type] : Names) {
        if (equalsIgnoringCase(text, name))
            return type;
    }
    return std::nullopt;
}

}  // namespace L10n
