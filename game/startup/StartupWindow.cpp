/*
 * Connects the start-up view model to the widgets of the start-up screen and routes its dialog
 * requests to the GUI manager's dialogs. Deserialize fills the widget references first; OnCreate
 * then takes the view model from the data context and binds only the widgets that were set. The
 * bindings hold plain references to the view model and its progress bar, so the viewModel member
 * has to keep the model alive while they are in use.
 */
#include "game/startup/StartupWindow.h"

#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::Startup::StartupWindow)

namespace Content::Startup {
namespace {

// Gives null when there is no game client; each request handler below then goes on with a null
// dialog instead of dereferencing the manager.
BrimlowGUIManager* GUIManager() {
    auto client = Game::BrimlowGameClient::Instance();
    return client ? client->GUIManager().Get() : nullptr;
}

}  // namespace

void StartupWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("progressText", progressText);
    fields.Read("progressBarSlider", progressBarSlider);
    fields.Read("VersionInfoText", VersionInfoText);
    fields.Read("PatchProgressText", PatchProgressText);
}

Mvvm::WindowManager* StartupWindow::GetDefaultWindowManager() {
    // Only a manager that was found is kept, so a call that threw can be repeated later and looks
    // again.
    if (!globalWindowManager)
        globalWindowManager = Mvvm::GlobalWindowManager::Find();
    if (!globalWindowManager)
        throw Mvvm::NotFoundException("Can't find the GlobalWindowManager.");
    return globalWindowManager.Get();
}

void StartupWindow::OnCreate(const Mvvm::Bundle*) {
    viewLocator = Mvvm::ApplicationContext::GetApplicationContext().GetService<Mvvm::IUIViewLocator>();
    // The data context must be set before the window is created, because the bindings below are
    // built from it here, once.
    viewModel = GetDataContextAs<StartupViewModel>();
    if (!viewModel)
        throw std::bad_cast();
    StartupViewModel& model = *viewModel;
    Startup::ProgressBar& bar = model.ProgressBar();

    Mvvm::BindingSet& bindings = CreateBindingSet();
    // The slider and the percentage text are shown and hidden by the same flag; each binding gets
    // a property of its own from this lambda.
    const auto enabled = [&bar] {
        return Mvvm::Property<bool>(bar, "Enable", [&bar] { return bar.Enable(); });
    };
    if (progressBarSlider) {
        // The one property here with a setter, so a value can also travel from the slider back to
        // the progress bar.
        bindings.BindSlider(*progressBarSlider, Mvvm::Property<float>(
                                                    bar, "Progress", [&bar] { return bar.Progress(); },
                                                    [&bar](const float& value) { bar.SetProgress(value); }));
        bindings.BindActive(*progressBarSlider->GetGameObject(), enabled());
    }
    if (progressText) {
        bindings.BindActive(*progressText->GetGameObject(), enabled());
        bindings.BindText(*progressText, Mvvm::Property<std::string>(model, "ProgressDescription", [&model] {
            return model.ProgressDescription();
        }));
    }
    if (VersionInfoText) {
        bindings.BindText(*VersionInfoText, Mvvm::Property<std::string>(model, "VersionInfo", [&model] {
            return model.VersionInfo();
        }));
    }
    if (PatchProgressText) {
        bindings.BindText(*PatchProgressText,
                          Mvvm::Property<std::string>(model, "PatchDescription",
                                                      [&model] { return model.PatchDescription(); }));
        bindings.BindActive(*PatchProgressText->GetGameObject(),
                            Mvvm::Property<bool>(model, "PatchDescriptionEnabled",
                                                 [&model] { return model.PatchDescriptionEnabled(); }));
    }
    bindings.BindRequest(model.ShowNetworkExceptionRequest(),
                         [this](const auto& args) { OnShowNetworkExceptionRequest(args); });
    bindings.BindRequest(model.ForceAppUpdateRequest(),
                         [this](const auto& args) { OnForceAppUpdateRequest(args); });
    bindings.BindRequest(model.OfferAppUpdateRequest(),
                         [this](const auto& args) { OnOfferAppUpdateRequest(args); });
    bindings.Build();
}

void StartupWindow::OnShowNetworkExceptionRequest(
    const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args) {
    StartCoroutine(DoOnShowNetworkExceptionRequest(args));
}

// Takes the arguments by value because the routine can sleep over many frames, by which time the
// caller's reference may be gone.
Engine::Routine StartupWindow::DoOnShowNetworkExceptionRequest(
    Mvvm::InteractionEventArgs<Common::SelectDialogNotification> args) {
    if (!args.context)
        co_return;
    BrimlowGUIManager* gui = GUIManager();
    Engine::Ref<Common::SelectDialogWindow> dialog(gui ? gui->GetOrCreateConfirmDialogWindow() : nullptr);
    // The reference is tested again each frame, so the wait also ends if it turns empty; a dialog
    // that is already hidden is used without waiting a frame.
    while (dialog && dialog->Visibility())
        co_await Engine::NextFrame{};
    Common::SelectDialogWindow::ShowRequest(dialog.Get(), args, true);
}

void StartupWindow::OnForceAppUpdateRequest(
    const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args) {
    // Without a notification there is no message to show, so the request is dropped.
    if (!args.context)
        return;
    BrimlowGUIManager* gui = GUIManager();
    Common::SelectDialogWindow::ShowRequest(gui ? gui->GetOrCreateConfirmDialogWindow() : nullptr, args,
                                            true);
}

void StartupWindow::OnOfferAppUpdateRequest(
    const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args) {
    if (!args.context)
        return;
    BrimlowGUIManager* gui = GUIManager();
    Common::SelectDialogWindow::ShowRequest(gui ? gui->GetOrCreateConfirmCancelDialogWindow() : nullptr, args,
                                            true);
}

}  // namespace Content::Startup
