/*
 * Fills in the base item rules for the magic item: the traits name its tutorial flag, tooltip,
 * item id and reward, a click selects it as a tap item, and a use colours through
 * TryVoxelColoringPalleteNeighborhood.
 */
#include "game/coloring/ColoringPlayMagicItemViewModel.h"

#include "game/coloring/ColoringPlayBombItemViewModel.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/data/PlayerGameData.h"
#include "game/data/TutorialGameData.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LocStrings.h"

namespace Content::Coloring {

namespace {

// The order must follow ItemTraits, because the values are matched by position.
const ColoringPlayItemViewModel::ItemTraits MagicTraits{
    &GameData::TutorialGameData::MagicToolTipCompleted,
    &GameData::TutorialGameData::SetMagicToolTipCompleted,
    &BrimlowGUIManager::ShowTutorialToolTipMagicWindow,
    &GameData::PlayerGameData::MagicItemId,
    &GameData::PlayerGameData::MagicItemTutorialRewardCount,
    &LocStrings::ItemRecharge_Magic_Acquire,
    "ItemCharge_Magic",
};

}  // namespace

ColoringPlayMagicItemViewModel::ColoringPlayMagicItemViewModel(ColoringPlayViewModel* owner)
    : ColoringPlayItemViewModel(owner, MagicTraits) {
    SetCurrItemState(ItemState::Enabled);
}

void ColoringPlayMagicItemViewModel::OnClickItemCommand() {
    // The bomb is passed as the other tap item, so that selecting the magic item deselects it.
    ClickTapItem(*Owner()->BombItemViewModel());
}

void ColoringPlayMagicItemViewModel::UseItem(const Touch::Finger* tapFinger) {
    UseTapItem(tapFinger, [](VoxelColoringObject& object, const Engine::RaycastHit& hit) {
        return object.TryVoxelColoringPalleteNeighborhood(hit);
    });
}

}  // namespace Content::Coloring
