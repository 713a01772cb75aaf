#pragma once

#include <memory>

#include "game/ui/TutorialToolTipBombViewModel.h"
#include "game/ui/TutorialToolTipItemWindow.h"

namespace Content::Tutorial {

/// The bomb item's first-use tooltip.
class TutorialToolTipBombWindow : public TutorialToolTipItemWindow {
public:
    const std::shared_ptr<TutorialToolTipBombViewModel>& ViewModel() const { return viewModel; }
    /// The window keeps the view model it was created with.
    void SetViewModel(std::shared_ptr<TutorialToolTipBombViewModel>) {}

protected:
    /// Takes the data context as its view model (std::bad_cast for another type).
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<TutorialToolTipBombViewModel> viewModel;
};

}  // namespace Content::Tutorial
