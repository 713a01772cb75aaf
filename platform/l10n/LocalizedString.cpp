/*
 * Resolves a term through LocalizationManager on each call and keeps no translated text, so a
 * result does not follow later language changes.
 */
#include "platform/l10n/LocalizedString.h"

#include "platform/base/Log.h"
#include "platform/l10n/LocalizationManager.h"

namespace L10n {

// A translation that was set to empty on purpose is returned as it is, without the warning.
std::string LocalizedString::ToString() const {
    if (auto translation = LocalizationManager::GetTranslation(term_))
        return *translation;
    Base::Log::Warning("No translation of the term '" + term_ + "' in '" +
                       LocalizationManager::CurrentLanguage() + "'");
    return {};
}

std::string LocalizedString::Format(std::string_view argument) const {
    return ReplaceArgument(ToString(), argument);
}

std::string LocalizedString::ReplaceArgument(std::string_view text, std::string_view argument) {
    constexpr std::string_view Placeholder = "{0}";
    std::string out;
    out.reserve(text.size() + argument.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(Placeholder); at != std::string_view::npos;
         at = text.find(Placeholder, from)) {
        out.append(text.substr(from, at - from));
        out.append(argument);
        // The search goes on behind the placeholder in `text`, never in the output, so a "{0}"
        // inside the argument is not expanded again. "{0} of {0}" with "3" gives "3 of 3".
        from = at + Placeholder.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace L10n
