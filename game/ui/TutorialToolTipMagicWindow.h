#pragma once

#include <memory>

#include "game/ui/TutorialToolTipItemWindow.h"
#include "game/ui/TutorialToolTipMagicViewModel.h"

namespace Content::Tutorial {

/// The magic item's first-use tooltip.
class TutorialToolTipMagicWindow : public TutorialToolTipItemWindow {
public:
    const std::shared_ptr<TutorialToolTipMagicViewModel>& ViewModel() const { return viewModel; }
    /// The window keeps the view model it was created with.
    void SetViewModel(std::shared_ptr<TutorialToolTipMagicViewModel>) {}

protected:
    /// Takes the data context as its view model (std::bad_cast for another type).
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<TutorialToolTipMagicViewModel> viewModel;
};

}  // namespace Content::Tutorial
