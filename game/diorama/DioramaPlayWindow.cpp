/*
 * Connects the play view model to the two views that share this window. OnCreate hands each view
 * its child view model, hides it and binds the four open and close requests; from then on the view
 * model raises a request and the matching handler changes one view's visibility. OnBack reads that
 * same visibility to choose who gets the key, so the window keeps no state of its own about which
 * view is open.
 */
#include "game/diorama/DioramaPlayWindow.h"

#include "game/diorama/DioramaPlayCompleteView.h"
#include "game/diorama/DioramaPlayCompleteViewModel.h"
#include "game/diorama/DioramaPlayMainView.h"
#include "game/diorama/DioramaPlayMainViewModel.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/ui/SubViewUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/views/BindingSet.h"

REGISTER_COMPONENT(Content::DioramaPlay::DioramaPlayWindow)

namespace Content::DioramaPlay {
void DioramaPlayWindow::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<DioramaPlayViewModel>();
    // Thrown before anything is set up, since every step below reads the view model.
    if (!viewModel)
        throw std::bad_cast();
    if (DioramaPlayMainView* main = themePlayMainView.Get()) {
        // The data context is set before OnCreate, so that the view can already bind to it there.
        main->SetDataContext(viewModel->DioramaPlayMainViewModel());
        main->OnCreate();
        SubViewUtils::CentreHorizontally(*main);
        // Both views start hidden, and it takes an open request to show one.
        main->SetVisibility(false);
    }
    if (DioramaPlayCompleteView* complete = themePlayCompleteView.Get()) {
        complete->SetDataContext(viewModel->DioramaPlayCompleteViewModel());
        complete->OnCreate();
        SubViewUtils::CentreHorizontally(*complete);
        complete->SetVisibility(false);
    }
    Mvvm::BindingSet& bindings = CreateBindingSet();
    bindings.BindRequest(viewModel->OpenDioramaPlayMainViewRequest(),
                         [this](const auto& args) { OnOpenDioramaPlayMainView(args); });
    bindings.BindRequest(viewModel->CloseDioramaPlayMainViewRequest(),
                         [this](const auto& args) { OnCloseDioramaPlayMainView(args); });
    bindings.BindRequest(viewModel->OpenDioramaPlayCompleteViewRequest(),
                         [this](const auto& args) { OnOpenDioramaPlayCompleteView(args); });
    bindings.BindRequest(viewModel->CloseDioramaPlayCompleteViewRequest(),
                         [this](const auto& args) { OnCloseDioramaPlayCompleteView(args); });
    // Comes last, when all four requests have been described.
    bindings.Build();
}

void DioramaPlayWindow::OnBack() {
    // The main view is asked first and the return ends the call, so one key press never reaches
    // both views, even while both are visible.
    if (DioramaPlayMainView* main = themePlayMainView.Get(); main && main->Visibility()) {
        main->OnBack();
        return;
    }
    if (DioramaPlayCompleteView* complete = themePlayCompleteView.Get(); complete && complete->Visibility())
        complete->OnBack();
}

void DioramaPlayWindow::OnOpenDioramaPlayMainView(const Mvvm::InteractionEventArgs<>& args) {
    // Opening one view does not close the other; the view model raises a separate request for
    // that.
    SubViewUtils::SetVisibility(themePlayMainView.Get(), true, args);
}

void DioramaPlayWindow::OnCloseDioramaPlayMainView(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(themePlayMainView.Get(), false, args);
}

void DioramaPlayWindow::OnOpenDioramaPlayCompleteView(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(themePlayCompleteView.Get(), true, args);
}

void DioramaPlayWindow::OnCloseDioramaPlayCompleteView(const Mvvm::InteractionEventArgs<>& args) {
    SubViewUtils::SetVisibility(themePlayCompleteView.Get(), false, args);
}

void DioramaPlayWindow::Deserialize(Engine::FieldReader& fields) {
    // The keys are the names under which the window template stores the references, so they have
    // to change together with the template.
    fields.Read("themePlayMainView", themePlayMainView);
    fields.Read("themePlayCompleteView", themePlayCompleteView);
}

}  // namespace Content::DioramaPlay
