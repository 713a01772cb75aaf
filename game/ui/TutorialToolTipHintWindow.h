#pragma once

#include <memory>

#include "game/ui/TutorialToolTipHintViewModel.h"
#include "game/ui/TutorialToolTipItemWindow.h"

namespace Content::Tutorial {

/// The hint item's first-use tooltip.
class TutorialToolTipHintWindow : public TutorialToolTipItemWindow {
public:
    const std::shared_ptr<TutorialToolTipHintViewModel>& ViewModel() const { return viewModel; }
    /// The window keeps the view model it was created with.
    void SetViewModel(std::shared_ptr<TutorialToolTipHintViewModel>) {}

protected:
    /// Takes the data context as its view model (std::bad_cast for another type).
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<TutorialToolTipHintViewModel> viewModel;
};

}  // namespace Content::Tutorial
