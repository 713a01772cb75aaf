/*
 * Turns spreadsheet text into a list of languages and an ordered map of terms. Import drives the
 * rest: the parser yields rows, the header row becomes a column layout with a language index per
 * column, and each later row is merged into its term. Translations are stored under those indices,
 * so the order of the language list carries meaning: this class only appends to it. Language names
 * and codes are compared without regard to case, and merging never removes a term or a language.
 */
#include "platform/l10n/LanguageSource.h"

#include <algorithm>
#include <optional>

#include "platform/base/AsciiText.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/l10n/SpreadsheetParser.h"

namespace L10n {
namespace {

using Base::AsciiText::ContainsIgnoringCase;
using Base::AsciiText::EqualsIgnoringCase;

// Returns a view into the caller's text, so that text must outlive the result. Text made only of
// blanks gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

/// A "name [code]" cell split into its two parts; the code is empty without brackets.
struct NameAndCode {
    std::string_view name;
    std::string_view code;
};

// Splits at the last "[", and only when the trimmed text ends in "]". For "English [en]" the size
// is 12 and the bracket is at 8, so the code is the 2 characters from 9. Both parts are views into
// `text`.
NameAndCode SplitBracketSuffix(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.back() == ']') {
        const auto open = text.rfind('[');
        if (open != std::string_view::npos)
            return {Trim(text.substr(0, open)), Trim(text.substr(open + 1, text.size() - open - 2))};
    }
    return {text, {}};
}

/// Where the header puts each kind of column.
struct Columns {
    std::optional<std::size_t> type;
    std::optional<std::size_t> description;
    /// Each language column with the index of its language.
    std::vector<std::pair<std::size_t, int>> languages;
};

// Rows may be shorter than the header. A cell past the end reads as empty, which Import treats as
// "keep what is there". The shared static lets the function return a reference in that case too.
const std::string& CellAt(const SpreadsheetParser::Row& row, std::size_t index) {
    static const std::string Empty;
    return index < row.size() ? row[index] : Empty;
}

}  // namespace

// A non-empty code decides alone and the name is then ignored; the name counts only when the code
// is empty. The first match in list order wins.
int LanguageSource::GetLanguageIndex(std::string_view name, std::string_view code) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        const Language& language = languages_[i];
        if (code.empty() ? EqualsIgnoringCase(language.name, name) : EqualsIgnoringCase(language.code, code))
            return static_cast<int>(i);
    }
    return -1;
}

// A language that is already listed keeps its stored name, code and enabled flag; the arguments
// matter only when a new entry is appended.
int LanguageSource::AddLanguage(std::string_view name, std::string_view code, bool enabled) {
    const int existing = GetLanguageIndex(name, code);
    if (existing >= 0)
        return existing;
    languages_.push_back(Language{std::string(name), std::string(code), enabled});
    return static_cast<int>(languages_.size()) - 1;
}

const TermData* LanguageSource::GetTermData(std::string_view term) const {
    return terms_.Find(std::string(term));
}

TermData* LanguageSource::GetTermData(std::string_view term) {
    return terms_.Find(std::string(term));
}

TermData& LanguageSource::AddTerm(std::string_view term) {
    const std::string key(term);
    if (TermData* existing = terms_.Find(key))
        return *existing;
    TermData data;
    data.term = key;
    terms_.Add(key, std::move(data));
    // `data` was moved into the map, so the stored term is looked up again to get a reference to
    // it.
    return *terms_.Find(key);
}

std::vector<std::string> LanguageSource::GetTermsList() const {
    std::vector<std::string> list;
    list.reserve(terms_.Count());
    for (const auto& [key, data] : terms_)
        list.push_back(key);
    return list;
}

Base::Status LanguageSource::Import(std::string_view text, std::string_view category, char separator) {
    const std::vector<SpreadsheetParser::Row> rows = SpreadsheetParser::Parse(text, separator);
    // The parser gives no rows only for text of zero length; a lone line break already makes a row
    // with one empty cell. This and the next two checks come before the first change to the
    // source, so a failed import leaves it untouched.
    if (rows.empty())
        return Base::Status::Fail("the text is empty");
    const SpreadsheetParser::Row& header = rows.front();
    if (header.size() < 2)
        return Base::Status::Fail("the header has fewer than two cells");
    if (!ContainsIgnoringCase(header.front(), "Key"))
        return Base::Status::Fail("the header's first cell is not \"Key\"");

    Columns columns;
    // Only columns 1 and 2 can be the type or description, and the first one that is neither ends
    // the search. With "Key, Desc, Type, English" languages start at column 3; with "Key, English,
    // Type" they start at column 1 and "Type" becomes a language.
    std::size_t column = 1;
    for (; column < header.size() && column < 3; ++column) {
        if (!columns.type && ContainsIgnoringCase(header[column], "Type")) {
            columns.type = column;
        } else if (!columns.description && ContainsIgnoringCase(header[column], "Desc")) {
            columns.description = column;
        } else {
            break;
        }
    }
    for (; column < header.size(); ++column) {
        std::string_view cell = Trim(header[column]);
        if (cell.empty())
            continue;
        bool enabled = true;
        // The "$" has to go before the split, or it would become part of the name and the language
        // would not match its entry.
        if (cell.front() == '$') {
            enabled = false;
            cell.remove_prefix(1);
        }
        const NameAndCode language = SplitBracketSuffix(cell);
        // Two columns may resolve to the same index; the later non-empty cell of a row then wins.
        columns.languages.emplace_back(column, AddLanguage(language.name, language.code, enabled));
    }

    const std::string prefix = category.empty() ? std::string() : std::string(category) + "/";
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const SpreadsheetParser::Row& row = rows[r];
        // Every parsed row has at least one cell, so front() is valid. The key is copied because
        // its slashes are changed and `keyParts` holds views into it.
        std::string key = row.front();
        std::replace(key.begin(), key.end(), '\\', '/');
        const NameAndCode keyParts = SplitBracketSuffix(key);
        // Skips blank lines, which parse as a row with one empty cell, and rows whose key is only
        // a bracket suffix.
        if (keyParts.name.empty())
            continue;
        std::string specialization(keyParts.code);
        // Brings any casing of the touch suffix to the one spelling that the manager uses by
        // default for lookups, so "[touch]" and "[TOUCH]" fill the same set.
        if (EqualsIgnoringCase(specialization, LocalizationManager::TouchSpecialization))
            specialization = LocalizationManager::TouchSpecialization;

        // With category "UI", the key "Menu\Play [touch]" reaches the term "UI/Menu/Play". Rows
        // with and without a suffix share one term.
        TermData& term = AddTerm(prefix + std::string(keyParts.name));
        if (columns.type) {
            const std::string& type = CellAt(row, *columns.type);
            // An unknown type name falls back to Text, whereas an empty cell leaves the type as it
            // was.
            if (!type.empty())
                term.type = ParseTermType(Trim(type)).value_or(TermType::Text);
        }
        if (columns.description) {
            const std::string& description = CellAt(row, *columns.description);
            if (!description.empty())
                term.description = description;
        }
        for (const auto& [languageColumn, languageIndex] : columns.languages) {
            const std::string& translation = CellAt(row, languageColumn);
            if (translation.empty())
                continue;
            // A "-" is stored as a present but empty translation. TermData tells that apart from a
            // missing one, so it hides the fallback to the unspecialised text.
            term.SetTranslation(languageIndex, translation == "-" ? std::string() : translation,
                                specialization);
        }
    }
    return Base::Status::Ok();
}

}  // namespace L10n
