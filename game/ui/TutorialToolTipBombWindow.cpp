#include "game/ui/TutorialToolTipBombWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Tutorial::TutorialToolTipBombWindow)

namespace Content::Tutorial {

void TutorialToolTipBombWindow::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<TutorialToolTipBombViewModel>();
    Attach(viewModel);
}

}  // namespace Content::Tutorial
