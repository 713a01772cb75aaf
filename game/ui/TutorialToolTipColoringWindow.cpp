/*
 * Ties the guide's template elements to its view model. OnCreate binds button visibility and the
 * complete command, then adds the click and page listeners. Page turns go to the view model, and
 * its changed properties come back through the bindings to the buttons.
 */
#include "game/ui/TutorialToolTipColoringWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/PropertySource.h"
#include "platform/mvvm/views/BindingSet.h"

REGISTER_COMPONENT(Content::Tutorial::TutorialToolTipColoringWindow)

namespace Content::Tutorial {

void TutorialToolTipColoringWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("BearObj", BearObj);
    fields.Read("CloseBtn", CloseBtn);
    fields.Read("CompleteBtn", CompleteBtn);
    fields.Read("PrevBtn", PrevBtn);
    fields.Read("NextBtn", NextBtn);
    fields.Read("horizontalPagingView", horizontalPagingView);
}

void TutorialToolTipColoringWindow::OnCreate(const Mvvm::Bundle*) {
    SetWindowType(Mvvm::WindowType::DIALOG);
    viewModel = GetDataContextAs<TutorialToolTipColoringViewModel>();
    // Without a view model the method stops here, so no button or paging listener is added.
    if (!viewModel)
        return;
    TutorialToolTipColoringViewModel& model = *viewModel;
    Mvvm::BindingSet& bindings = CreateBindingSet();
    if (CompleteBtn) {
        // The getters hold a plain reference to the model; the viewModel member keeps that object
        // alive for them.
        bindings.BindActive(*CompleteBtn->GetGameObject(),
                            Mvvm::Property<bool>(model, "CompleteBtnVisible",
                                                 [&model] { return model.CompleteBtnVisible(); }));
        // The complete button also gets the close listener below, so one press runs both the
        // command and OnClickClose.
        bindings.BindButton(*CompleteBtn, model.CompleteCommand());
    }
    if (NextBtn) {
        bindings.BindActive(
            *NextBtn->GetGameObject(),
            Mvvm::Property<bool>(model, "NextBtnVisible", [&model] { return model.NextBtnVisible(); }));
    }
    bindings.Build();

    // The listeners hold a Ref and test it before use, because an event may fire after the window
    // is gone.
    Engine::Ref<TutorialToolTipColoringWindow> self(this);
    auto close = [self] {
        if (self)
            self->OnClickClose();
    };
    if (CompleteBtn)
        CompleteBtn->onClick.AddListener(close);
    if (CloseBtn)
        CloseBtn->onClick.AddListener(close);
    if (horizontalPagingView) {
        horizontalPagingView->onPageChanged.AddListener([self](int page) {
            if (self)
                self->OnPageChanged(page);
        });
    }
}

void TutorialToolTipColoringWindow::OnVisibilityChanged() {
    // Only a visible window goes back to page 0. The view model is reused, so without this the
    // buttons would still match the page last seen.
    if (IsActiveAndEnabled() && viewModel)
        OnPageChanged(0);
}

void TutorialToolTipColoringWindow::OnPageChanged(int pageIndex) {
    if (viewModel)
        viewModel->OnPageChanged(pageIndex);
}

void TutorialToolTipColoringWindow::OnClickClose() {
    // The opener's callback runs inside the model's close and may destroy this window, so the Ref
    // is tested before Hide. The local shared pointer likewise keeps the model alive until its
    // close returns.
    Engine::Ref<TutorialToolTipColoringWindow> self(this);
    if (std::shared_ptr<TutorialToolTipColoringViewModel> model = viewModel)
        model->OnClickClose();
    if (self)
        Hide();
}

void TutorialToolTipColoringWindow::OnBack() {
    // Invoking the click event takes the same route as a real press, listeners included.
    if (CompleteBtn)
        CompleteBtn->onClick.Invoke();
}

}  // namespace Content::Tutorial
