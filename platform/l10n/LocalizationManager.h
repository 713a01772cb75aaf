#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Status.h"
#include "platform/l10n/LanguageSource.h"

namespace L10n {

/// The localisation facility: one language source holding the built-in data (the spreadsheet text at
/// `BuiltInSourcePath` in the application resources, read on first use) and whatever is imported into it
/// later; the current language and specialisation; and the localised components, which re-localise when
/// asked. Main thread only.
class LocalizationManager {
public:
    static constexpr const char* BuiltInSourcePath = "Localization/LanguageSource.txt";
    /// The specialisation of a touch screen, which the game's pointer input is.
    static constexpr const char* TouchSpecialization = "Touch";

    /// Reads the built-in data now, unless that has been done (every other call does it on first use).
    static void Initialize();
    /// The language source (the first and only one), with the built-in data read in.
    static LanguageSource& Source();

    /// The current language's name and code; empty while the source has no enabled language.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    /// Chooses an enabled language of the source by name or code and re-localises every component; false
    /// (nothing changes) when there is no such enabled language.
    static bool SetCurrentLanguage(std::string_view nameOrCode);

    static const std::string& CurrentSpecialization();
    static void SetCurrentSpecialization(std::string specialization);

    /// The term's translation in the current language and specialisation; none when the term or its
    /// translation is missing.
    static std::optional<std::string> GetTranslation(std::string_view term);

    /// Merges spreadsheet text into the source (LanguageSource::Import).
    static Base::Status Import(std::string_view text, std::string_view category, char separator);

    /// Re-localises every localised component at the start of the next frame (asking again before then
    /// changes nothing).
    static void LocalizeAll();

    /// What a localised component hears when it should re-localise; returns an id for RemoveLocalizeListener.
    static int AddLocalizeListener(std::function<void()> listener);
    static void RemoveLocalizeListener(int id);

    /// Forgets the source, the current language and pending work; the next use reads the built-in data
    /// again. The test support runs it around every test.
    static void ResetForTests();
};

}  // namespace L10n
