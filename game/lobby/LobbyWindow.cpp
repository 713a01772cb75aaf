/*
 * Connects the lobby's two tab views and their buttons to the view model. OnCreate prepares the
 * views and makes the bindings; after that a tab tap runs a view model command, whose request
 * comes back to OnTabViewVisibleRequest to be applied. OpenThemeWindow takes the same path from
 * code, so both ways of switching end in the same state. No tab shows until one of them has run.
 */
#include "game/lobby/LobbyWindow.h"

#include <exception>
#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/lobby/OnOffTabButtonView.h"
#include "game/lobby/SettingsView.h"
#include "game/lobby/ThemeView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Transform.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"

REGISTER_COMPONENT(Content::Lobby::LobbyWindow)

namespace Content::Lobby {
namespace {

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<LobbyWindow>();
}

/// A tab view goes under the window at its horizontal centre, keeping its height and depth, hidden.
void PlaceTabView(Mvvm::View& view, Engine::Transform* window) {
    // Only x is replaced: a view designed at local (1080, 20, 0) ends up at (0, 20, 0). This lets
    // the tabs sit side by side in the template and still overlap in the window.
    Engine::Transform* transform = view.GetTransform();
    transform->SetParent(window, false);
    Engine::Vector3 position = transform->LocalPosition();
    position.x = 0.0f;
    transform->SetLocalPosition(position);
    view.SetVisibility(false);
}

// View and button are tested separately, so a tab that lacks one of them still has the other
// updated.
void ApplyTab(Mvvm::View* view, OnOffTabButtonView* button, bool selected) {
    if (view)
        view->SetVisibility(selected);
    if (button)
        button->SetSelected(selected);
}

}  // namespace

void LobbyWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("themeView", themeView);
    fields.Read("settingsView", settingsView);
    fields.Read("themeTabButton", themeTabButton);
    fields.Read("settingsTabButton", settingsTabButton);
}

void LobbyWindow::OnCreate(const Mvvm::Bundle*) {
    // The views are created and hidden before any binding exists, so a tab request can't reach a
    // view that isn't ready. A tab missing from the template is skipped.
    if (ThemeView* theme = themeView.Get()) {
        theme->OnCreate();
        PlaceTabView(*theme, GetTransform());
    }
    if (SettingsView* settings = settingsView.Get()) {
        settings->OnCreate();
        PlaceTabView(*settings, GetTransform());
    }
    viewModel = GetDataContextAs<LobbyViewModel>();
    // Stops creation before any binding is made, since every binding below takes its command or
    // request from the view model.
    if (!viewModel)
        throw std::bad_cast();

    Mvvm::BindingSet& bindings = CreateBindingSet();
    if (themeTabButton && themeTabButton->button)
        bindings.BindButton(*themeTabButton->button, viewModel->ThemeViewVisibleCommand());
    if (settingsTabButton && settingsTabButton->button)
        bindings.BindButton(*settingsTabButton->button, viewModel->SettingsViewVisibleCommand());
    // The request is bound even when a tab button is missing, because OpenThemeWindow depends on
    // it too.
    bindings.BindRequest(viewModel->TabViewVisibleRequest(),
                         [this](const auto& args) { OnTabViewVisibleRequest(args); });
    bindings.Build();
}

// Does nothing before OnCreate has taken the view model.
void LobbyWindow::OpenThemeWindow() {
    if (viewModel)
        viewModel->ThemeViewVisibleCommand().Execute();
}

void LobbyWindow::OnTabViewVisibleRequest(const Mvvm::InteractionEventArgs<>& args) {
    try {
        // This throw is caught just below, so a missing view model is logged like any other
        // failure and the callback still runs.
        if (!viewModel)
            throw std::logic_error("the window has no view model");
        // Both tabs are applied on each request, so the one being left is hidden and its button
        // made ready again.
        ApplyTab(themeView.Get(), themeTabButton.Get(), viewModel->ThemeViewVisible());
        ApplyTab(settingsView.Get(), settingsTabButton.Get(), viewModel->SettingsViewVisible());
    } catch (const std::exception& e) {
        Log().Warn(std::string("The tab switch failed: ") + e.what());
    }
    // Outside the try block so that it runs after success and failure alike; for a tab command it
    // is what enables the command again.
    if (args.callback)
        args.callback();
}

void LobbyWindow::OnInteractionFinished(const Mvvm::InteractionEventArgs<>&) {
    Dismiss();
}

void LobbyWindow::OnVisibilityChanged() {
    // Visibility can change before the window has its view model or when there is no game client;
    // no music is asked for then.
    if (!viewModel || !Game::BrimlowGameClient::Instance())
        return;
    // The handler runs for hiding as well as showing, so the current state is checked; hiding
    // doesn't stop the music here.
    if (IsActiveAndEnabled() && Visibility())
        viewModel->PlayMusic();
}

}  // namespace Content::Lobby
