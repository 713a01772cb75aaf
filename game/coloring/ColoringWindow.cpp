/*
 * Connects the colouring view model to three sub-views and lets that model decide which of them is
 * visible. OnCreate takes the model from the data context, gives each sub-view its own model,
 * hides it and then binds six requests, so no sub-view shows until an open request is raised. From
 * then on a request runs through its bound lambda to a handler that sets the visibility of one
 * sub-view. Back and pause travel the other way, into a button click and a save.
 */
#include "game/coloring/ColoringWindow.h"

#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringCompleteViewModel.h"
#include "game/coloring/ColoringPlayView.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringShareView.h"
#include "game/coloring/ColoringShareViewModel.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/ui/SubViewUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"

REGISTER_COMPONENT(Content::Coloring::ColoringWindow)

namespace Content::Coloring {
void ColoringWindow::OnCreate(const Mvvm::Bundle* bundle) {
    viewModel = GetDataContextAs<ColoringViewModel>();
    // A context that is missing or of another type stops here, before any sub-view is touched or
    // any request is bound.
    if (!viewModel)
        throw std::bad_cast();
    // The data context is set before the sub-view's OnCreate, so that the sub-view can take its
    // model there just as this window does. Asking for the model also makes it on first use; a
    // template without this sub-view skips both.
    if (ColoringPlayView* play = coloringPlayView.Get()) {
        play->SetDataContext(viewModel->ColoringPlayViewModel());
        play->OnCreate(bundle);
        play->SetVisibility(false);
        SubViewUtils::CentreHorizontally(*play);
    }
    if (ColoringCompleteView* complete = coloringCompleteView.Get()) {
        complete->SetDataContext(viewModel->ColoringCompleteViewModel());
        complete->OnCreate(bundle);
        SubViewUtils::CentreHorizontally(*complete);
        complete->SetVisibility(false);
    }
    if (ColoringShareView* share = coloringShareView.Get()) {
        share->SetDataContext(viewModel->ColoringShareViewModel());
        share->OnCreate(bundle);
        SubViewUtils::CentreHorizontally(*share);
        share->SetVisibility(false);
    }
    // Bound only after the sub-views are created and hidden, so a request never reaches a sub-view
    // that has no model yet. The lambdas hold a plain this, so the bindings must not outlive the
    // window.
    Mvvm::BindingSet& bindings = CreateBindingSet();
    bindings.BindRequest(viewModel->OpenColoringPlayViewRequest(),
                         [this](const auto& args) { OnOpenColoringPlayViewRequest(args); });
    bindings.BindRequest(viewModel->CloseColoringPlayViewRequest(),
                         [this](const auto& args) { OnCloseColoringPlayViewRequest(args); });
    bindings.BindRequest(viewModel->OpenColoringCompleteViewRequest(),
                         [this](const auto& args) { OnOpenColoringCompleteViewRequest(args); });
    bindings.BindRequest(viewModel->CloseColoringCompleteViewRequest(),
                         [this](const auto& args) { OnCloseColoringCompleteViewRequest(args); });
    bindings.BindRequest(viewModel->OpenColoringShareViewRequest(),
                         [this](const auto& args) { OnOpenColoringShareViewRequest(args); });
    bindings.BindRequest(viewModel->CloseColoringShareViewRequest(),
                         [this](const auto& args) { OnCloseColoringShareViewRequest(args); });
    bindings.Build();
}

// Dismissal adds no work here: the view model and the sub-views stay as they are.
void ColoringWindow::DoDismiss() {}

void ColoringWindow::OnBack() {
    // The button's click itself, not a press: it may sit in a hidden sub-view (the play view's back button
    // while the finished object shows), and the back key leaves from every mode.
    if (Widgets::Button* button = BackButton.Get())
        button->onClick.Invoke();
}

void ColoringWindow::OnInteractionFinished(const Mvvm::InteractionEventArgs<>&) {
    Dismiss(false);
}

// Changes this one sub-view and leaves the other two alone, so a change of mode needs a close
// request for the old view as well as an open request for the new one.
void ColoringWindow::OnOpenColoringPlayViewRequest(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(coloringPlayView.Get(), true, args);
}

void ColoringWindow::OnCloseColoringPlayViewRequest(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(coloringPlayView.Get(), false, args);
}

void ColoringWindow::OnOpenColoringCompleteViewRequest(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(coloringCompleteView.Get(), true, args);
}

void ColoringWindow::OnCloseColoringCompleteViewRequest(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(coloringCompleteView.Get(), false, args);
}

void ColoringWindow::OnOpenColoringShareViewRequest(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(coloringShareView.Get(), true, args);
}

void ColoringWindow::OnCloseColoringShareViewRequest(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(coloringShareView.Get(), false, args);
}

// Returns early on a resume, and also when a pause comes before OnCreate has set the view model.
void ColoringWindow::OnApplicationPause(bool paused) {
    if (!paused || !viewModel)
        return;
    // The two log lines bracket the save: a start without an end shows that the call did not
    // return.
    Engine::Debug::Log("ColoringWindow OnApplicationPause start");
    viewModel->OnApplicationPause(true);
    Engine::Debug::Log("ColoringWindow OnApplicationPause end");
}

void ColoringWindow::Deserialize(Engine::FieldReader& fields) {
    // The strings are the names stored in the template, so renaming a member must leave its string
    // unchanged.
    fields.Read("BackButton", BackButton);
    fields.Read("coloringPlayView", coloringPlayView);
    fields.Read("coloringCompleteView", coloringCompleteView);
    fields.Read("coloringShareView", coloringShareView);
}

}  // namespace Content::Coloring
