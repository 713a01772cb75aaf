/*
 * Binds the widgets of the diorama download dialog to a view model that the window makes itself,
 * and carries out what that view model asks for. Deserialize fills the widget references that
 * OnCreate then reads, so it has to run first. After that, state flows from the model's properties
 * to the widgets and clicks flow back as commands. Closing and the retry question come back as
 * requests, and both finish later through the callback carried in the request's arguments.
 */
#include "game/lobby/DioramaDownloadWindow.h"

#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/lobby/DioramaDownloadViewModel.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/l10n/Localize.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::Common::DioramaDownloadWindow)

namespace Content::Common {

void DioramaDownloadWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("CloseBtn", CloseBtn);
    fields.Read("DioramaThumbImage", DioramaThumbImage);
    fields.Read("DescriptionText", DescriptionText);
    fields.Read("DioramaNameText", DioramaNameText);
    fields.Read("dioramaNameTextLocalize", dioramaNameTextLocalize);
    fields.Read("downloadBarSlider", downloadBarSlider);
    fields.Read("DownloadBtn", DownloadBtn);
    fields.Read("playBtn", playBtn);
}

void DioramaDownloadWindow::OnCreate(const Mvvm::Bundle*) {
    SetWindowType(Mvvm::WindowType::DIALOG);
    // Has to come before the name binding at the end of this method, which is left out when the
    // reference is still empty.
    if (!dioramaNameTextLocalize && DioramaNameText)
        dioramaNameTextLocalize = DioramaNameText->GetComponent<L10n::Localize>();
    viewModel = std::make_shared<DioramaDownloadViewModel>(nullptr);
    SetDataContext(viewModel);
    DioramaDownloadViewModel& model = *viewModel;
    // The bar's value and visibility are properties of this separate object, so their bindings
    // name it as the source instead of the model. The lambdas below borrow both by reference; the
    // viewModel member keeps them alive.
    DownloadProgress& bar = *model.DownloadProgressModel();

    Mvvm::BindingSet& bindings = CreateBindingSet();
    // Each widget is optional: a reference the template leaves empty skips its own bindings and no
    // others.
    if (DioramaThumbImage) {
        bindings.BindImage(*DioramaThumbImage,
                           Mvvm::Property<DioramaDownloadViewModel::SpriteHandle>(
                               model, "ThumbSprite", [&model] { return model.ThumbSprite(); }));
    }
    if (CloseBtn)
        bindings.BindButton(*CloseBtn, model.CloseCommand());
    bindings.BindRequest(model.CloseRequest(), [this](const auto& args) { OnCloseRequest(args); });
    if (downloadBarSlider) {
        bindings.BindSlider(*downloadBarSlider,
                            Mvvm::Property<float>(bar, "Progress", [&bar] { return bar.Progress(); }));
        bindings.BindActive(*downloadBarSlider->GetGameObject(),
                            Mvvm::Property<bool>(bar, "Enable", [&bar] { return bar.Enable(); }));
    }
    if (DescriptionText) {
        bindings.BindText(*DescriptionText,
                          Mvvm::Property<std::string>(model, "DownloadDescription",
                                                      [&model] { return model.DownloadDescription(); }));
    }
    if (DownloadBtn) {
        bindings.BindButton(*DownloadBtn, model.DownloadCommand());
        bindings.BindActive(
            *DownloadBtn->GetGameObject(),
            Mvvm::Property<bool>(model, "DownloadEnabled", [&model] { return model.DownloadEnabled(); }));
    }
    if (playBtn) {
        bindings.BindActive(*playBtn->GetGameObject(), Mvvm::Property<bool>(model, "PlayEnabled", [&model] {
            return model.PlayEnabled();
        }));
        bindings.BindButton(*playBtn, model.PlayCommand());
    }
    bindings.BindRequest(model.ShowNetworkExceptionRequest(),
                         [this](const auto& args) { OnShowNetworkExceptionRequest(args); });
    if (L10n::Localize* localize = dioramaNameTextLocalize.Get()) {
        Engine::Ref<L10n::Localize> ref(localize);
        bindings.Bind<std::string>(
            Mvvm::Property<std::string>(model, "DioramaNameStringId",
                                        [&model] { return model.DioramaNameStringId(); }),
            [ref](const std::string& term) {
                // The lambda holds a Ref instead of the raw pointer, so a name that changes when
                // the component is gone is ignored.
                if (ref)
                    ref->SetTerm(term);
            });
    }
    bindings.Build();
}

void DioramaDownloadWindow::OnCloseRequest(const Mvvm::InteractionEventArgs<>& args) {
    // The callback is copied because the hide may finish after this method has returned, when the
    // args reference can no longer be relied on.
    std::function<void()> callback = args.callback;
    Hide().OnFinish([callback] {
        if (callback)
            callback();
    });
}

void DioramaDownloadWindow::OnShowNetworkExceptionRequest(
    const Mvvm::InteractionEventArgs<SelectDialogNotification>& args) {
    StartCoroutine(DoShowNetworkExceptionRequest(args));
}

// Takes the arguments by value: the routine can be suspended for many frames, long after the
// caller's reference has ended.
Engine::Routine DioramaDownloadWindow::DoShowNetworkExceptionRequest(
    Mvvm::InteractionEventArgs<SelectDialogNotification> args) {
    if (!args.context)
        co_return;
    auto client = Game::BrimlowGameClient::Instance();
    Engine::Ref<BrimlowGUIManager> gui = client ? client->GUIManager() : nullptr;
    Engine::Ref<SelectDialogWindow> dialog(gui ? gui->GetOrCreateConfirmCancelDialogWindow() : nullptr);
    // The dialog is shared, so asking while it is visible would disturb the question already on
    // it. Visibility is checked again each frame, and the wait also ends if the dialog reference
    // becomes empty.
    while (dialog && dialog->Visibility())
        co_await Engine::NextFrame{};
    SelectDialogWindow::ShowRequest(dialog.Get(), args, true);
}

// Goes through the button's click event, so back runs the same close command as a tap. Without a
// close button it does nothing.
void DioramaDownloadWindow::OnBack() {
    if (CloseBtn)
        CloseBtn->onClick.Invoke();
}

}  // namespace Content::Common
