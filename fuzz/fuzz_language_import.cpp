// The spreadsheet import of language data over outside text: it never crashes, and what it accepts is
// well formed.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/l10n/LanguageSource.h"
#include "platform/l10n/SpreadsheetParser.h"

// Splits the text into rows, then imports it twice into one source and checks the terms that
// result. The checks at the end hold whether or not either import succeeded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& row : L10n::SpreadsheetParser::Parse(text, '\t')) {
        if (row.empty())
            std::abort();
    }

    L10n::LanguageSource source;
    const auto status = source.Import(text, "", '\t');
    // A refused import must explain itself and leave the still empty source without terms or
    // languages.
    if (!status && (status.Message().empty() || source.TermCount() != 0 || !source.Languages().empty()))
        std::abort();
    // A second import merges over the first.
    (void)source.Import(text, "Category", '\t');
    // Counted after the second import, which may have added languages.
    const int languages = static_cast<int>(source.Languages().size());
    for (const auto& term : source.GetTermsList()) {
        // The empty test comes first because front() and back() need at least one character.
        if (term.empty() || term.find('\\') != std::string::npos || term.front() == ' ' || term.back() == ' ')
            std::abort();
        const L10n::TermData* data = source.GetTermData(term);
        if (!data || data->term != term)
            std::abort();
        // Goes one past each end: with 2 languages it asks for -1, 0, 1 and 2, and only 0 and 1
        // may give a translation.
        for (int language = -1; language <= languages; ++language) {
            auto translation = data->GetTranslation(language, "Touch");
            if (translation && (language < 0 || language >= languages))
                std::abort();
        }
    }
    return 0;
}
