#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/Window.h"

namespace Widgets {
class Button;
}

namespace Content::Coloring {

class ColoringViewModel;
class ColoringPlayView;
class ColoringCompleteView;
class ColoringShareView;

/// The colouring screen's window ("Prefabs/GUI/Coloring/ColoringWindow", in "MAIN"): it hosts one sub-view
/// per mode of the colouring play (play, completion, finished object), gives each its view model, shows
/// and hides them as the colouring view model asks, turns the back key into a press of its back button,
/// and passes the application's pause to the view model. Created once per run and reused.
class ColoringWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    /// Set in the window template.
    Engine::Ref<Widgets::Button> BackButton;
    Engine::Ref<ColoringPlayView> coloringPlayView;
    Engine::Ref<ColoringCompleteView> coloringCompleteView;
    Engine::Ref<ColoringShareView> coloringShareView;

    /// The view model taken from the data context when the window was created.
    const std::shared_ptr<ColoringViewModel>& ViewModel() const { return viewModel; }

    /// Runs the click of `BackButton` (when the template has one), whichever sub-view is shown.
    void OnBack() override;
    /// Dismisses the window with its animation; nothing raises it.
    virtual void OnInteractionFinished(const Mvvm::InteractionEventArgs<>& args);

    void OnOpenColoringPlayViewRequest(const Mvvm::InteractionEventArgs<>& args);
    void OnCloseColoringPlayViewRequest(const Mvvm::InteractionEventArgs<>& args);
    void OnOpenColoringCompleteViewRequest(const Mvvm::InteractionEventArgs<>& args);
    void OnCloseColoringCompleteViewRequest(const Mvvm::InteractionEventArgs<>& args);
    void OnOpenColoringShareViewRequest(const Mvvm::InteractionEventArgs<>& args);
    void OnCloseColoringShareViewRequest(const Mvvm::InteractionEventArgs<>& args);

    /// A pause writes the colouring of the object being coloured.
    void OnApplicationPause(bool paused) override;
    /// Design-time fields: "BackButton", "coloringPlayView", "coloringCompleteView", "coloringShareView"
    /// (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Takes the data context as the colouring view model (std::bad_cast for another type), sets up the
    /// three sub-views (hidden, at local x 0) and binds the six view requests.
    void OnCreate(const Mvvm::Bundle* bundle) override;
    void DoDismiss() override;

private:
    std::shared_ptr<ColoringViewModel> viewModel;
};

}  // namespace Content::Coloring
