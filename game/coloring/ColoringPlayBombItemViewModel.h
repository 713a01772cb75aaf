#pragma once

#include "game/coloring/ColoringPlayItemViewModel.h"

namespace Content::Coloring {

/// The bomb: a tap item whose use colours every voxel, whatever its colour, in the cube of radius
/// `AreaRadius` cells around the tapped voxel.
class ColoringPlayBombItemViewModel : public ColoringPlayItemViewModel {
public:
    static constexpr int AreaRadius = 4;

    explicit ColoringPlayBombItemViewModel(ColoringPlayViewModel* owner);

    void UseItem(const Touch::Finger* tapFinger) override;

protected:
    void OnClickItemCommand() override;
};

}  // namespace Content::Coloring
