#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/Window.h"

namespace L10n {
class Localize;
}
namespace Widgets {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Widgets

namespace Content::Common {

class DioramaDownloadViewModel;

/// The dialog that downloads a diorama's two bundles before it is entered ("Prefabs/GUI/Common/
/// DioramaDownloadWindow", in "MAIN"): the diorama's thumbnail and name, what is missing, Download or
/// Play, the progress bar while downloading, the retry question of a failed download, and a close button,
/// which the back key presses too. Created once, the first time the theme tab asks for it, and reused.
class DioramaDownloadWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    /// Set in the template.
    Engine::Ref<Widgets::Button> CloseBtn;
    Engine::Ref<Widgets::Image> DioramaThumbImage;
    Engine::Ref<Widgets::Text> DescriptionText;
    Engine::Ref<Widgets::Text> DioramaNameText;
    /// Taken from `DioramaNameText` at creation when the template leaves it unset.
    Engine::Ref<L10n::Localize> dioramaNameTextLocalize;
    Engine::Ref<Widgets::Slider> downloadBarSlider;
    Engine::Ref<Widgets::Button> DownloadBtn;
    Engine::Ref<Widgets::Button> playBtn;

    /// The view model the window made and bound when it was created.
    const std::shared_ptr<DioramaDownloadViewModel>& ViewModel() const { return viewModel; }

    /// Hides the window; once the hide has finished, runs the request's callback.
    void OnCloseRequest(const Mvvm::InteractionEventArgs<>& args);
    /// Starts `DoShowNetworkExceptionRequest`.
    void OnShowNetworkExceptionRequest(const Mvvm::InteractionEventArgs<SelectDialogNotification>& args);
    /// Waits while another flow uses the shared confirm-cancel dialog, then asks the question on it; the
    /// answer goes into the notification before the request's callback runs. Without the dialog the
    /// question is answered as cancelled.
    Engine::Routine DoShowNetworkExceptionRequest(Mvvm::InteractionEventArgs<SelectDialogNotification> args);
    /// Acts like the close button.
    void OnBack() override;

    /// Reads the template fields (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Makes the window's own view model (replacing the data context it was given) and binds it.
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<DioramaDownloadViewModel> viewModel;
};

}  // namespace Content::Common
