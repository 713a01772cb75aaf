#pragma once

#include <memory>

#include "game/coloring/ColoringPlayHintItemViewModel.h"
#include "game/coloring/ColoringPlayItemView.h"

namespace Content::Coloring {

/// The hint item's button.
class ColoringPlayHintItemView : public ColoringPlayItemView {
public:
    /// Takes the data context as the hint's view model (std::bad_cast for another type), then binds.
    void OnCreate() override;

private:
    // The name is the same in all three item views.
    std::shared_ptr<ColoringPlayHintItemViewModel> bombItemViewModel;
};

}  // namespace Content::Coloring
