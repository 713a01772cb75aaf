/*
 * Answers the diorama list's queries from the game data service and decides what a tap or an
 * opening of the theme tab leads to. It touches no window itself: it raises requests, which the
 * view carries out. Opening the tab may raise the notice, whose answer can raise the focus
 * request; a tap either enters the diorama or raises the download request. The queries keep no
 * copy, so they reflect the service's current data.
 */
#include "game/lobby/ThemeViewModel.h"

#include "game/core/BrimlowGameClient.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TableDataManager.h"
#include "game/data/ThemeTable.h"
#include "game/lobby/DioramaContentBundles.h"
#include "game/lobby/DioramaPlayEntrance.h"
#include "game/ui/LocStrings.h"
#include "platform/bundles/BundleCache.h"
#include "platform/mvvm/ApplicationContext.h"

namespace Content::Lobby {

ThemeViewModel::ThemeViewModel() : ThemeViewModel(nullptr) {}

ThemeViewModel::ThemeViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>()) {}

std::int32_t ThemeViewModel::ThemeCount() const {
    // Without the service the counts are 0, so a loop over themes or dioramas simply does not run.
    return gameDataService ? gameDataService->GetThemeCount() : 0;
}

std::int32_t ThemeViewModel::GetThemeIdFromIndex(std::int32_t index) const {
    return gameDataService ? gameDataService->GetThemeIdFromIndex(index) : -1;
}

std::int32_t ThemeViewModel::GetDioramaCountInTheme(std::int32_t themeId) const {
    return gameDataService ? gameDataService->GetDioramaCountInTheme(themeId) : 0;
}

std::int32_t ThemeViewModel::GetDioramaCount() const {
    return gameDataService ? gameDataService->GetDioramaCount() : 0;
}

ThemeViewModel::DioramaHandle ThemeViewModel::GetDioramaGameData(std::int32_t themeId,
                                                                 std::int32_t index) const {
    return gameDataService ? gameDataService->GetDioramaGameDataFromIndex(themeId, index) : nullptr;
}

ThemeViewModel::DioramaHandle ThemeViewModel::GetDioramaGameData(std::int32_t dioramaId) const {
    return gameDataService ? gameDataService->GetDioramaGameData(dioramaId) : nullptr;
}

std::string ThemeViewModel::GetThemeNameStringId(std::int32_t themeId) const {
    // The table manager may not exist yet; that case and an unknown theme id both end in an empty
    // string.
    auto row =
        TableDataManager::Instance() ? TableDataManager::Instance()->GetThemeTableRow(themeId) : nullptr;
    return row ? row->ThemeNameStringId : std::string();
}

void ThemeViewModel::OnOpenThemeCategoryListCommand() {
    // Null means there is nothing new to announce, and then neither the play time nor the save is
    // touched.
    DioramaHandle diorama = gameDataService ? gameDataService->GetLastUpdatedDioramaGameData() : nullptr;
    if (!diorama)
        return;
    auto notice = std::make_shared<Common::SelectDialogNotification>(
        "", LocStrings::Msg_NewDioramaUpdate.ToString(), LocStrings::Btn_OK.ToString(), nullptr, true);
    // The callback may run long after this method has returned, so it carries the id by value.
    const std::int32_t dioramaId = diorama->Id();
    dioramaUpdateNoticeDialogRequest.Raise(
        notice, [this, dioramaId](const std::shared_ptr<Common::SelectDialogNotification>& answered) {
            // The result -1 is the confirming answer; with another result the list stays where it
            // is.
            if (answered->DialogResult() == -1)
                dioramaThumbFocusRequest.Raise(
                    std::make_shared<GameFramework::IntValueNotification>(dioramaId));
        });
    // Recorded whatever the answer, so the notice for this diorama is shown once.
    if (auto player = gameDataService->GetPlayerGameData())
        player->RecordLastPlayUnixTime();
    // Saving right away makes the recorded time last; otherwise a restart before the next save
    // would bring the notice back.
    if (auto client = Game::BrimlowGameClient::Instance())
        client->SaveGame();
}

void ThemeViewModel::OnReloadDioramaListCommand() {
    reloadDioramaListRequest.Raise();
}

void ThemeViewModel::OnDioramaClickCommand(const DioramaHandle& diorama) {
    // An empty thumbnail value means the picture has not loaded, and such a tap is dropped without
    // a message.
    if (!diorama || !diorama->ThumbnailSprite().Value())
        return;
    std::optional<DioramaContentBundles> bundles = DioramaContentBundles::Find(*diorama);
    if (!bundles)
        return;
    // Shipped bundles are checked first, so the cache is consulted only when they do not settle
    // the matter.
    if (bundles->BothShipped() || bundles->BothCached(Bundles::BundleCache::Default())) {
        DioramaPlayEntrance::Enter(diorama);
        return;
    }
    dioramaDownloadRequest.Raise(diorama);
}

}  // namespace Content::Lobby
