#pragma once

#include "game/coloring/ColoringPlayItemViewModel.h"

namespace Content::Coloring {

/// The magic item: a tap item whose use colours the tapped voxel's region, every voxel of its colour
/// connected to it face to face.
class ColoringPlayMagicItemViewModel : public ColoringPlayItemViewModel {
public:
    explicit ColoringPlayMagicItemViewModel(ColoringPlayViewModel* owner);

    void UseItem(const Touch::Finger* tapFinger) override;

protected:
    void OnClickItemCommand() override;
};

}  // namespace Content::Coloring
