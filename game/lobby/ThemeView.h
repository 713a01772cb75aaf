#pragma once

#include <memory>

#include "game/core/IntValueNotification.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/UIView.h"

namespace Content::GameData {
class DioramaGameData;
}

namespace Content::Lobby {

class DioramaListView;
class ThemeViewModel;

/// The lobby's theme tab: the diorama list, the dialogs and windows its view model asks for, and the
/// new-diorama check each time the tab becomes visible.
class ThemeView : public Mvvm::UIView {
public:
    /// Set in the template.
    Engine::Ref<Lobby::DioramaListView> DioramaListView;

    /// Made by `OnCreate`.
    const std::shared_ptr<ThemeViewModel>& ViewModel() const { return viewModel; }

    /// Run by the lobby window's creation: makes the view model, binds its requests and hands it to the
    /// list, which builds its rows on its next frame.
    void OnCreate();

    /// The list rebuilds its rows.
    void OnReloadDioramaListRequest(const Mvvm::InteractionEventArgs<>& args);
    /// Opens the download window for the diorama.
    void OnDioramaDownloadRequest(const Mvvm::InteractionEventArgs<GameData::DioramaGameData>& args);
    /// Shows the notice on the shared one-button dialog (its content replaced when it is already shown).
    void OnDioramaUpdateNoticeDialogRequest(
        const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args);
    /// The list jumps to the diorama.
    void OnDioramaThumbFocus(const Mvvm::InteractionEventArgs<GameFramework::IntValueNotification>& args);

    /// Reads "DioramaListView" (reference).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Becoming visible runs the new-diorama check.
    void OnVisibilityChanged() override;

private:
    std::shared_ptr<ThemeViewModel> viewModel;
};

}  // namespace Content::Lobby
