#pragma once

#include <memory>

#include "game/core/states/IStartupWindow.h"
#include "game/startup/StartupViewModel.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/GlobalWindowManager.h"
#include "platform/mvvm/views/IUIViewLocator.h"
#include "platform/mvvm/views/Window.h"

namespace Widgets {
class Slider;
class Text;
}  // namespace Widgets

namespace Content::Startup {

/// The start-up screen ("Prefabs/GUI/StartupWindow", in "MAIN"): the progress bar with its percentage
/// text, the version line, the patch text shown while a download reports progress, and the sequence's
/// dialog requests, which it shows in the window manager's shared select dialogs. It has no back handling
/// of its own; it is dismissed when the start-up state leaves.
class StartupWindow : public Mvvm::Window, public IStartupWindow {
public:
    /// Set in the template.
    Engine::Ref<Widgets::Text> progressText;
    Engine::Ref<Widgets::Slider> progressBarSlider;
    Engine::Ref<Widgets::Text> VersionInfoText;
    Engine::Ref<Widgets::Text> PatchProgressText;

    std::shared_ptr<IStartupViewModel> ViewModel() const override { return viewModel; }
    /// The scene's global window manager, looked up on first use; NotFoundException without one.
    Mvvm::WindowManager* GetDefaultWindowManager() override;

    /// Starts `DoOnShowNetworkExceptionRequest`.
    void OnShowNetworkExceptionRequest(
        const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args);
    /// Shows the required-update question in the one-button dialog at once.
    void OnForceAppUpdateRequest(const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args);
    /// Shows the offered-update question in the two-button dialog at once.
    void OnOfferAppUpdateRequest(const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args);
    /// Waits while the one-button dialog still shows an earlier message, then shows this one in it.
    Engine::Routine DoOnShowNetworkExceptionRequest(
        Mvvm::InteractionEventArgs<Common::SelectDialogNotification> args);

    /// Reads the four widgets (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Takes the view locator and the data context as the start-up view model (std::bad_cast for another
    /// type) and binds the widgets and the requests.
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<StartupViewModel> viewModel;
    std::shared_ptr<Mvvm::IUIViewLocator> viewLocator;
    Engine::Ref<Mvvm::GlobalWindowManager> globalWindowManager;
};

}  // namespace Content::Startup
