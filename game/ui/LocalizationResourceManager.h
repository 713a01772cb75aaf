#pragma once

#include <string_view>

#include "game/core/utils/SingletonBehaviour.h"

/// Imports the diorama message table (spreadsheet text, TAB-separated) into the localisation facility at the
/// end of start-up.
class LocalizationResourceManager : public Brimlow::Utils::SingletonBehaviour<LocalizationResourceManager> {
public:
    /// Merges the text into the facility's language source (empty category, TAB cells), then has every
    /// localised text re-localised on the next frame. A text the facility refuses (a bad header) changes
    /// nothing; the refusal is written as a warning.
    void UseLocalizationCSV(std::string_view text);
    /// Nothing to prepare.
    void Initialize() {}
};
