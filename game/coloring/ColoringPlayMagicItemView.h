#pragma once

#include <memory>

#include "game/coloring/ColoringPlayItemView.h"
#include "game/coloring/ColoringPlayMagicItemViewModel.h"

namespace Content::Coloring {

/// The magic item's button.
class ColoringPlayMagicItemView : public ColoringPlayItemView {
public:
    /// Takes the data context as the magic's view model (std::bad_cast for another type), then binds.
    void OnCreate() override;

private:
    // The name is the same in all three item views.
    std::shared_ptr<ColoringPlayMagicItemViewModel> bombItemViewModel;
};

}  // namespace Content::Coloring
