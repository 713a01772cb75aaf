/*
 * Feeds a message table to the localisation manager and refreshes the displayed texts, with debug
 * lines around the work.
 */
#include "game/ui/LocalizationResourceManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/mvvm/LogManager.h"

REGISTER_COMPONENT(LocalizationResourceManager)

namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<LocalizationResourceManager>();
}

}  // namespace

void LocalizationResourceManager::UseLocalizationCSV(std::string_view text) {
    Log().Debug("Start UseLocalizationCSV");
    Base::Status status = L10n::LocalizationManager::Import(text, "", '\t');
    if (!status)
        Log().Warn("The localisation table was not imported: " + status.Message());
    // Runs after a refused import as well; the texts are then refreshed from the unchanged source.
    L10n::LocalizationManager::LocalizeAll();
    Log().Debug("End UseLocalizationCSV");
}
