#pragma once

#include <memory>

#include "game/coloring/ColoringPlayBombItemViewModel.h"
#include "game/coloring/ColoringPlayItemView.h"

namespace Content::Coloring {

/// The bomb item's button.
class ColoringPlayBombItemView : public ColoringPlayItemView {
public:
    /// Takes the data context as the bomb's view model (std::bad_cast for another type), then binds.
    void OnCreate() override;

private:
    // The name is the same in all three item views.
    std::shared_ptr<ColoringPlayBombItemViewModel> bombItemViewModel;
};

}  // namespace Content::Coloring
