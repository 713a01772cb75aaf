#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/IntValueNotification.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"
#include "platform/mvvm/views/VisibilityNotification.h"

namespace Content::GameData {
class DioramaGameData;
}
namespace Content::Service {
class GameDataService;
}

namespace Content::Lobby {

/// The theme tab's view model: the list queries of the diorama list, the diorama tap, and the notice of a
/// diorama that has opened since the last play. The theme view makes it and binds its requests.
class ThemeViewModel : public Mvvm::ViewModelBase {
public:
    using DioramaHandle = std::shared_ptr<GameData::DioramaGameData>;

    ThemeViewModel();
    /// Fetches the game data service from the application context.
    explicit ThemeViewModel(Mvvm::Messenger* messenger);

    const std::shared_ptr<Service::GameDataService>& GameDataService() const { return gameDataService; }
    Mvvm::InteractionRequest<>& DismissRequest() { return dismissRequest; }
    /// The new-diorama notice.
    Mvvm::SimpleCommand<>& OpenThemeCategoryListCommand() { return openThemeCategoryListCommand; }
    /// Raises `ReloadDioramaListRequest`.
    Mvvm::SimpleCommand<>& ReloadDioramaListCommand() { return reloadDioramaListCommand; }
    Mvvm::InteractionRequest<>& ReloadDioramaListRequest() { return reloadDioramaListRequest; }
    /// The tap on a diorama of the list.
    Mvvm::SimpleCommand<DioramaHandle>& DioramaClickCommand() { return dioramaClickCommand; }
    Mvvm::InteractionRequest<Common::SelectDialogNotification>& DioramaUpdateNoticeDialogRequest() {
        return dioramaUpdateNoticeDialogRequest;
    }
    /// The diorama id the list jumps to.
    Mvvm::InteractionRequest<GameFramework::IntValueNotification>& DioramaThumbFocus() {
        return dioramaThumbFocusRequest;
    }
    Mvvm::InteractionRequest<Mvvm::VisibilityNotification>& LoadingRequest() { return loadingRequest; }
    Mvvm::SimpleCommand<>& ShowLoadingCommand() { return showLoadingCommand; }
    Mvvm::SimpleCommand<>& HideLoadingCommand() { return hideLoadingCommand; }
    /// Opens the download window for the diorama.
    Mvvm::InteractionRequest<GameData::DioramaGameData>& DioramaDownloadRequest() {
        return dioramaDownloadRequest;
    }

    /// The list queries, forwarded to the game data service (0, -1 or null without one).
    std::int32_t ThemeCount() const;
    /// Themes in ascending id order; -1 past the end.
    std::int32_t GetThemeIdFromIndex(std::int32_t index) const;
    std::int32_t GetDioramaCountInTheme(std::int32_t themeId) const;
    std::int32_t GetDioramaCount() const;
    /// The diorama at the index of the theme's sorted list, or null.
    DioramaHandle GetDioramaGameData(std::int32_t themeId, std::int32_t index) const;
    /// The diorama of the id, or null.
    DioramaHandle GetDioramaGameData(std::int32_t dioramaId) const;
    /// The localisation term of the theme's name; empty for a theme without a table row.
    std::string GetThemeNameStringId(std::int32_t themeId) const;

protected:
    /// Announces the diorama opened most recently since the last play (once: the last-play time is
    /// recorded and saved right after the notice is raised, whatever the answer); confirming it makes the
    /// list jump to that diorama.
    void OnOpenThemeCategoryListCommand();
    void OnReloadDioramaListCommand();
    /// Ignored until the diorama's thumbnail has loaded and while the manifest lacks either of its bundles;
    /// enters the diorama when both bundles ship with the application or both are cached; otherwise asks
    /// for the download window.
    void OnDioramaClickCommand(const DioramaHandle& diorama);

private:
    std::shared_ptr<Service::GameDataService> gameDataService;
    Mvvm::InteractionRequest<> dismissRequest;
    Mvvm::SimpleCommand<> openThemeCategoryListCommand{[this] { OnOpenThemeCategoryListCommand(); }};
    Mvvm::SimpleCommand<> reloadDioramaListCommand{[this] { OnReloadDioramaListCommand(); }};
    Mvvm::InteractionRequest<> reloadDioramaListRequest;
    Mvvm::SimpleCommand<DioramaHandle> dioramaClickCommand{
        [this](const DioramaHandle& diorama) { OnDioramaClickCommand(diorama); }};
    Mvvm::InteractionRequest<Common::SelectDialogNotification> dioramaUpdateNoticeDialogRequest;
    Mvvm::InteractionRequest<GameFramework::IntValueNotification> dioramaThumbFocusRequest;
    Mvvm::InteractionRequest<Mvvm::VisibilityNotification> loadingRequest;
    Mvvm::SimpleCommand<> showLoadingCommand{
        [this] { loadingRequest.Raise(std::make_shared<Mvvm::VisibilityNotification>(true)); }};
    Mvvm::SimpleCommand<> hideLoadingCommand{
        [this] { loadingRequest.Raise(std::make_shared<Mvvm::VisibilityNotification>(false)); }};
    Mvvm::InteractionRequest<GameData::DioramaGameData> dioramaDownloadRequest;
};

}  // namespace Content::Lobby
