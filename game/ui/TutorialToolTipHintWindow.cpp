#include "game/ui/TutorialToolTipHintWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Tutorial::TutorialToolTipHintWindow)

namespace Content::Tutorial {

void TutorialToolTipHintWindow::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<TutorialToolTipHintViewModel>();
    Attach(viewModel);
}

}  // namespace Content::Tutorial
