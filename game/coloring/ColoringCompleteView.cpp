/*
 * Turns the requests of the completion view model into showing and hiding the share button and the
 * healing text. OnCreate sets up the bindings, and from then on the handlers run when the view
 * model raises a request, while a press of the button goes to its share command. Each handler
 * copes with a widget that is not set.
 */
#include "game/coloring/ColoringCompleteView.h"

#include "game/coloring/ColoringCompleteViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/l10n/Localize.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::Coloring::ColoringCompleteView)

namespace Content::Coloring {

void ColoringCompleteView::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<ColoringCompleteViewModel>();
    if (!viewModel)
        return;
    Mvvm::BindingSet& bindings = CreateBindingSet();
    bindings.BindRequest(viewModel->ShowPlayableUIReqeust(), [this](const auto&) { OnShowUIReqeust(); });
    bindings.BindRequest(viewModel->HideAllUIReqeust(), [this](const auto&) { OnHideAllUIReqeust(); });
    // Without a share button only this binding is left out; the requests are still bound.
    if (Widgets::Button* button = shareButton.Get())
        bindings.BindButton(*button, viewModel->ShareCommand());
    bindings.BindRequest(viewModel->ShowHealingTextRequest(), [this](const auto&) { OnShowHealingText(); });
    bindings.Build();
}

void ColoringCompleteView::OnShowUIReqeust() {
    // The healing text is left as it is, so a message already on show stays beside the button.
    if (Widgets::Button* button = shareButton.Get())
        button->GetGameObject()->SetActive(true);
}

void ColoringCompleteView::OnHideAllUIReqeust() {
    if (Widgets::Text* text = healingText.Get())
        text->GetGameObject()->SetActive(false);
    if (Widgets::Button* button = shareButton.Get())
        button->GetGameObject()->SetActive(false);
}

void ColoringCompleteView::OnShowHealingText() {
    Widgets::Text* text = healingText.Get();
    if (!text)
        return;
    text->GetGameObject()->SetActive(true);
    // A lookup that finds nothing is tried again at the next message.
    if (!healingTextLocalize)
        healingTextLocalize = text->GetComponent<L10n::Localize>();
    // The term is asked for at each showing, so the message can differ from one celebration to the
    // next. The view model is set here, because OnCreate binds this handler only when it has one.
    if (L10n::Localize* localize = healingTextLocalize.Get())
        localize->SetTerm(viewModel->GetHealingMsgStringId());
}

void ColoringCompleteView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("shareButton", shareButton);
    fields.Read("healingText", healingText);
}

}  // namespace Content::Coloring
