#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/base/Status.h"
#include "platform/l10n/Language.h"
#include "platform/l10n/TermData.h"

namespace L10n {

/// A set of languages and of terms with their translations, filled from spreadsheet text. Terms keep the
/// order they were first added in.
class LanguageSource {
public:
    const std::vector<Language>& Languages() const { return languages_; }
    /// The index of the language with the code (when `code` is not empty) or else the name; -1 when absent.
    int GetLanguageIndex(std::string_view name, std::string_view code = "") const;
    /// The index of the language, added when absent (matched as in GetLanguageIndex).
    int AddLanguage(std::string_view name, std::string_view code, bool enabled = true);

    /// The term, or null.
    const TermData* GetTermData(std::string_view term) const;
    TermData* GetTermData(std::string_view term);
    /// The term, added (as a text term) when absent.
    TermData& AddTerm(std::string_view term);
    int TermCount() const { return static_cast<int>(terms_.Count()); }
    std::vector<std::string> GetTermsList() const;

    /// Merges spreadsheet text into the source. Row 1 is the header: a first cell containing "Key", then
    /// optionally a "Type" and a "Desc" column (either order), then one column per language ("English [en]",
    /// "$" in front for a disabled one; an empty cell ignores its column). Each further row is a term: its
    /// key (with `category` and "/" in front when the category is not empty; a "[name]" suffix sets that
    /// specialisation's translations), its type and description, and a translation per language: a
    /// non-empty cell sets it, "-" sets it empty, an empty cell keeps what was there. Terms the text does not
    /// name stay. A header without "Key" in its first cell, or with fewer than two cells, changes nothing and
    /// fails.
    Base::Status Import(std::string_view text, std::string_view category, char separator);

private:
    std::vector<Language> languages_;
    Base::OrderedMap<std::string, TermData> terms_;
};

}  // namespace L10n
