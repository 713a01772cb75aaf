/*
 * Stores translations per specialisation, each as a list indexed by language with unset entries as
 * empty optionals. Reads go through Find, which treats an unset entry like one past the end of the
 * list.
 */
#include "platform/l10n/TermData.h"

namespace L10n {

// A non-null result always points to a set value, possibly an empty string. It points into the
// stored list, so it must not be kept across SetTranslation.
const std::optional<std::string>* TermData::Find(int languageIndex, std::string_view specialization) const {
    if (languageIndex < 0)
        return nullptr;
    auto it = translations_.find(specialization);
    if (it == translations_.end() || static_cast<std::size_t>(languageIndex) >= it->second.size())
        return nullptr;
    const auto& translation = it->second[static_cast<std::size_t>(languageIndex)];
    return translation ? &translation : nullptr;
}

std::optional<std::string> TermData::GetTranslation(int languageIndex,
                                                    std::string_view specialization) const {
    if (const auto* special = Find(languageIndex, specialization))
        return *special;
    if (const auto* plain = Find(languageIndex, NoSpecialization))
        return *plain;
    return std::nullopt;
}

void TermData::SetTranslation(int languageIndex, std::string text, std::string_view specialization) {
    if (languageIndex < 0)
        return;
    auto it = translations_.find(specialization);
    if (it == translations_.end())
        it = translations_.emplace(std::string(specialization), std::vector<std::optional<std::string>>())
                 .first;
    auto& byLanguage = it->second;
    // Lists grow on demand: a first translation for language 2 makes three entries, with 0 and 1
    // unset.
    if (byLanguage.size() <= static_cast<std::size_t>(languageIndex))
        byLanguage.resize(static_cast<std::size_t>(languageIndex) + 1);
    byLanguage[static_cast<std::size_t>(languageIndex)] = std::move(text);
}

// Looks at the exact specialisation only, without the fallback that GetTranslation applies.
bool TermData::HasSpecialization(int languageIndex, std::string_view specialization) const {
    return Find(languageIndex, specialization) != nullptr;
}

}  // namespace L10n
