#include "game/ui/TutorialToolTipMagicWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Tutorial::TutorialToolTipMagicWindow)

namespace Content::Tutorial {

void TutorialToolTipMagicWindow::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<TutorialToolTipMagicViewModel>();
    Attach(viewModel);
}

}  // namespace Content::Tutorial
