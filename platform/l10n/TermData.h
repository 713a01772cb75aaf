#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/l10n/TermType.h"

namespace L10n {

/// One term of a language source: its key, type, description and one translation per language (by the
/// source's language index), plus translations for specialisations ("Touch") that replace the plain ones
/// where they are set. A translation that was never set is absent; an empty one is a real, empty text.
class TermData {
public:
    /// The plain translations, under no specialisation.
    static constexpr std::string_view NoSpecialization = "";

    std::string term;
    TermType type = TermType::Text;
    std::string description;

    /// The translation for the language under the specialisation, else the plain one; none when absent.
    std::optional<std::string> GetTranslation(int languageIndex,
                                              std::string_view specialization = NoSpecialization) const;
    void SetTranslation(int languageIndex, std::string text,
                        std::string_view specialization = NoSpecialization);
    /// Whether the specialisation has a translation of its own for the language.
    bool HasSpecialization(int languageIndex, std::string_view specialization) const;

private:
    const std::optional<std::string>* Find(int languageIndex, std::string_view specialization) const;

    std::map<std::string, std::vector<std::optional<std::string>>, std::less<>> translations_;
};

}  // namespace L10n
