#pragma once

#include <string>
#include <string_view>

namespace L10n {

/// A handle on a term: turning it into text gives the term's translation in the current language at that
/// moment. A missing term or translation gives an empty text and a warning.
class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::string term) : term_(std::move(term)) {}

    const std::string& Term() const { return term_; }
    std::string ToString() const;
    /// The translation with every "{0}" replaced by `argument`; nothing else of it is read as a format, so
    /// other braces stay as they are.
    std::string Format(std::string_view argument) const;

    /// `text` with every "{0}" replaced by `argument`.
    static std::string ReplaceArgument(std::string_view text, std::string_view argument);

private:
    std::string term_;
};

}  // namespace L10n
