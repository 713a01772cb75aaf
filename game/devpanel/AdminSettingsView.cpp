/*
 * Connects the panel's controls to the view model's commands and settings, and shows the group of
 * buttons that suits the game's current state. `Start` makes the bindings, while
 * `OnVisibilityChanged` picks the group through `PanelFor` and `ShowPanel` when the view becomes
 * visible. The two are independent, so buttons in a hidden group are bound as well. The group
 * reflects the state at that moment and is not updated here if the state changes while the view
 * stays open.
 */
#include "game/devpanel/AdminSettingsView.h"

#include <typeindex>

#include "game/coloring/ColoringGameState.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/devpanel/AdminViewModel.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/lobby/LobbyGameState.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

REGISTER_COMPONENT(Admin::AdminSettingsView)

namespace Admin {
namespace {

using Content::GameState::ColoringGameState;
using Content::GameState::DioramaPlayGameState;
using Content::GameState::LobbyGameState;

// An unset button is skipped, so a template can leave one out without affecting the other
// bindings.
void BindCommand(Mvvm::BindingSet& bindings, const Engine::Ref<Widgets::Button>& button,
                 Mvvm::SimpleCommand<>& command) {
    if (Widgets::Button* b = button.Get())
        bindings.BindButton(*b, command);
}

void SetActive(const Engine::Ref<Engine::GameObject>& panel, bool active) {
    if (Engine::GameObject* object = panel.Get())
        object->SetActive(active);
}

}  // namespace

// Compares exact types, so a state class derived from one of these would match none of them. No
// machine, no active state and any other state all give `Panel::None`, which shows no group.
AdminSettingsView::Panel AdminSettingsView::PanelFor(GameFramework::FSM::FiniteStateMachine* machine) {
    if (!machine)
        return Panel::None;
    const auto active = machine->GetActiveStateType();
    if (!active)
        return Panel::None;
    if (*active == std::type_index(typeid(LobbyGameState)))
        return Panel::Lobby;
    if (*active == std::type_index(typeid(ColoringGameState)))
        return Panel::ColoringPlay;
    // One state class serves both ordinary and test play, so its type alone cannot decide and the
    // state itself is asked. The lookup relies on the active type having just matched.
    if (*active == std::type_index(typeid(DioramaPlayGameState)))
        return machine->GetState<DioramaPlayGameState>()->IsTestPlay() ? Panel::DioPlayTest : Panel::DioPlay;
    return Panel::None;
}

void AdminSettingsView::Start() {
    // The view model has to be set before this runs; otherwise no control is bound, the close
    // button included.
    if (!viewModel)
        return;
    AdminViewModel& model = *viewModel;
    Admin::AdminSettings& settings = *model.AdminSettings();
    Mvvm::BindingSet& bindings = CreateBindingSet(viewModel);
    BindCommand(bindings, CloseButton, model.HideAdminSettingsViewCommand());
    BindCommand(bindings, AdminModeExitButton, model.AdminModeExitCommand());
    if (Widgets::Toggle* toggle = fpsVisibleToggle.Get()) {
        // With a getter and a setter the binding works both ways: a settings change moves the
        // toggle, and a tap writes the setting. `SetShowFPS` raises property-changed only for a
        // new value, so writing true over true is not announced again. The debug view's display
        // follows the same property.
        bindings.BindToggle(*toggle, Mvvm::Property<bool>(
                                         settings, "ShowFPS", [&settings] { return settings.ShowFPS(); },
                                         [&settings](const bool& on) { settings.SetShowFPS(on); }));
    }
    if (Widgets::Toggle* toggle = showDebugViewToggle.Get()) {
        bindings.BindToggle(*toggle,
                            Mvvm::Property<bool>(
                                settings, "ShowDebugView", [&settings] { return settings.ShowDebugView(); },
                                [&settings](const bool& on) { settings.SetShowDebugView(on); }));
    }
    BindCommand(bindings, safeAreaSimDeviceButton, model.SafeAreaSimDeviceCommand());
    if (Widgets::Text* text = safeAreaSimDeviceText.Get()) {
        // Only a getter, as the label never writes back. The name has to be the one
        // `SetSafeAreaSimDeviceText` raises, or the label would miss later changes.
        bindings.BindText(*text, Mvvm::Property<std::string>(settings, "SafeAreaSimDeviceText", [&settings] {
            return settings.SafeAreaSimDeviceText();
        }));
    }
    // The play commands are bound whatever the current state is; `ShowPanel` alone decides which
    // of their buttons can be seen.
    BindCommand(bindings, objectColoringCompleteButton, model.ColoringPlay_ColoringCompleteCommand());
    BindCommand(bindings, rechargeItemAllButton, model.ColoringPlay_RechargeItemAllCommand());
    BindCommand(bindings, dropItemAllButton, model.ColoringPlay_DropItemAllCommand());
    BindCommand(bindings, dioPlayInitializeButton, model.DioPlay_InitializeCommand());
    BindCommand(bindings, dioPlayOneNoticeCompleteButton, model.DioPlay_OneNoticeCompleteCommand());
    BindCommand(bindings, dioPlayAllNoticeCompleteButton, model.DioPlay_AllNoticeCompleteCommand());
    BindCommand(bindings, dioPlayNoEventAllCompleteButton, model.DioPlay_NoEventAllCompleteCommand());
    BindCommand(bindings, dioTestPlayDioramaCompleteEventButton,
                model.DioTestPlay_PlayDioramaCompleteEventCommand());
    BindCommand(bindings, dioTestPlayDioramaCompleteStateEventButton,
                model.DioTestPlay_playDioramaCompleteStateEventCommand());
    BindCommand(bindings, dioTestPlayDioramaIncompleteStateEventButton,
                model.DioTestPlay_playDioramaIncompleteStateEventCommand());
    // Comes after the last binding has been added to the set.
    bindings.Build();
}

// Going back acts as a click on the close button, so both run the same command and any other
// listener of the click. Without a close button it does nothing.
void AdminSettingsView::OnBack() {
    if (Widgets::Button* button = CloseButton.Get())
        button->onClick.Invoke();
}

void AdminSettingsView::OnVisibilityChanged() {
    // Hiding needs no new choice of group, and neither does a view that is marked visible under an
    // inactive parent.
    if (!Visibility() || !GetGameObject()->ActiveInHierarchy())
        return;
    auto client = Content::Game::BrimlowGameClient::Instance();
    // Without a client the machine is null, so `PanelFor` gives `None` and every group is hidden.
    ShowPanel(PanelFor(client ? client->StateMachine() : nullptr));
}

// Sets all four groups on each call, so the one shown before is switched off without being
// remembered. For `DioPlay` the calls pass false, false, true, false; for `None` all four pass
// false.
void AdminSettingsView::ShowPanel(Panel panel) {
    SetActive(LobbyPanel, panel == Panel::Lobby);
    SetActive(ColoringPlayPanel, panel == Panel::ColoringPlay);
    SetActive(DioPlayPanel, panel == Panel::DioPlay);
    SetActive(DioPlayTestPanel, panel == Panel::DioPlayTest);
}

// The keys are the names the template stores, so renaming a member must leave its key as it is, or
// the reference would no longer be found.
void AdminSettingsView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("CloseButton", CloseButton);
    fields.Read("AdminModeExitButton", AdminModeExitButton);
    fields.Read("showDebugViewToggle", showDebugViewToggle);
    fields.Read("fpsVisibleToggle", fpsVisibleToggle);
    fields.Read("safeAreaSimDeviceButton", safeAreaSimDeviceButton);
    fields.Read("safeAreaSimDeviceText", safeAreaSimDeviceText);
    fields.Read("ColoringPlayPanel", ColoringPlayPanel);
    fields.Read("objectColoringCompleteButton", objectColoringCompleteButton);
    fields.Read("rechargeItemAllButton", rechargeItemAllButton);
    fields.Read("dropItemAllButton", dropItemAllButton);
    fields.Read("DioPlayPanel", DioPlayPanel);
    fields.Read("dioPlayInitializeButton", dioPlayInitializeButton);
    fields.Read("dioPlayOneNoticeCompleteButton", dioPlayOneNoticeCompleteButton);
    fields.Read("dioPlayAllNoticeCompleteButton", dioPlayAllNoticeCompleteButton);
    fields.Read("dioPlayNoEventAllCompleteButton", dioPlayNoEventAllCompleteButton);
    fields.Read("DioPlayTestPanel", DioPlayTestPanel);
    fields.Read("dioTestPlayDioramaCompleteEventButton", dioTestPlayDioramaCompleteEventButton);
    fields.Read("dioTestPlayDioramaCompleteStateEventButton", dioTestPlayDioramaCompleteStateEventButton);
    fields.Read("dioTestPlayDioramaIncompleteStateEventButton", dioTestPlayDioramaIncompleteStateEventButton);
    fields.Read("LobbyPanel", LobbyPanel);
}

}  // namespace Admin
