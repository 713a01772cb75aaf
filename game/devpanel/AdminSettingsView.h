#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/UIView.h"

namespace GameFramework::FSM {
class FiniteStateMachine;
}
namespace Widgets {
class Button;
class Text;
class Toggle;
}  // namespace Widgets

namespace Admin {

class AdminViewModel;

/// The developer panel's settings view: the display switches, the safe-area simulation, the exit from admin
/// mode and the test commands of the screen that is active when the view shows. Each time it becomes
/// visible it switches on the one command panel of the game's active state (none for other states); the
/// choice does not follow later state changes while it stays open.
class AdminSettingsView : public Mvvm::UIView, public GameFramework::IBackableInterface {
public:
    /// The command panel that an active state calls for.
    enum class Panel { None, Lobby, ColoringPlay, DioPlay, DioPlayTest };

    /// Set in the template.
    Engine::Ref<Widgets::Button> CloseButton;
    Engine::Ref<Widgets::Button> AdminModeExitButton;
    Engine::Ref<Widgets::Toggle> showDebugViewToggle;
    Engine::Ref<Widgets::Toggle> fpsVisibleToggle;
    Engine::Ref<Widgets::Button> safeAreaSimDeviceButton;
    Engine::Ref<Widgets::Text> safeAreaSimDeviceText;
    Engine::Ref<Engine::GameObject> ColoringPlayPanel;
    Engine::Ref<Widgets::Button> objectColoringCompleteButton;
    Engine::Ref<Widgets::Button> rechargeItemAllButton;
    Engine::Ref<Widgets::Button> dropItemAllButton;
    Engine::Ref<Engine::GameObject> DioPlayPanel;
    Engine::Ref<Widgets::Button> dioPlayInitializeButton;
    Engine::Ref<Widgets::Button> dioPlayOneNoticeCompleteButton;
    Engine::Ref<Widgets::Button> dioPlayAllNoticeCompleteButton;
    Engine::Ref<Widgets::Button> dioPlayNoEventAllCompleteButton;
    Engine::Ref<Engine::GameObject> DioPlayTestPanel;
    Engine::Ref<Widgets::Button> dioTestPlayDioramaCompleteEventButton;
    Engine::Ref<Widgets::Button> dioTestPlayDioramaCompleteStateEventButton;
    Engine::Ref<Widgets::Button> dioTestPlayDioramaIncompleteStateEventButton;
    Engine::Ref<Engine::GameObject> LobbyPanel;

    /// Given by the window before the view first runs.
    const std::shared_ptr<AdminViewModel>& ViewModel() const { return viewModel; }
    void SetViewModel(std::shared_ptr<AdminViewModel> model) { viewModel = std::move(model); }

    /// The panel for the machine's active state: the lobby's, the colouring screen's, the diorama's or,
    /// for a diorama state without a diorama or with the test-play diorama, the diorama test play's; none
    /// for any other state or without a machine or an active state.
    static Panel PanelFor(GameFramework::FSM::FiniteStateMachine* machine);

    /// Binds the widgets to the view model, when the view has one.
    void Start() override;
    /// Presses the close button's click, which hides the view through its command.
    void OnBack() override;

    /// Reads the template fields (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Once visible and active: switches on the panel of the game's active state, the others off.
    void OnVisibilityChanged() override;

private:
    void ShowPanel(Panel panel);

    std::shared_ptr<AdminViewModel> viewModel;
};

}  // namespace Admin
