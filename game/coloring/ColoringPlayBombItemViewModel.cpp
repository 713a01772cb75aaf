/*
 * Supplies the bomb's traits and its area fill, and leaves the click, stack and recharge logic to
 * the base class. A click selects the bomb, and a later tap on the model uses it.
 */
#include "game/coloring/ColoringPlayBombItemViewModel.h"

#include "game/coloring/ColoringPlayMagicItemViewModel.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/data/PlayerGameData.h"
#include "game/data/TutorialGameData.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LocStrings.h"

namespace Content::Coloring {

namespace {

const ColoringPlayItemViewModel::ItemTraits BombTraits{
    &GameData::TutorialGameData::BombToolTipCompleted,
    &GameData::TutorialGameData::SetBombToolTipCompleted,
    &BrimlowGUIManager::ShowTutorialToolTipBombWindow,
    &GameData::PlayerGameData::BombItemId,
    &GameData::PlayerGameData::BombItemTutorialRewardCount,
    &LocStrings::ItemRecharge_Bomb_Acquire,
    "ItemCharge_Bomb",
};

}  // namespace

ColoringPlayBombItemViewModel::ColoringPlayBombItemViewModel(ColoringPlayViewModel* owner)
    : ColoringPlayItemViewModel(owner, BombTraits) {
    SetCurrItemState(ItemState::Enabled);
}

void ColoringPlayBombItemViewModel::OnClickItemCommand() {
    // Passing the magic item lets the base class deselect it when the bomb becomes selected.
    ClickTapItem(*Owner()->MagicItemViewModel());
}

void ColoringPlayBombItemViewModel::UseItem(const Touch::Finger* tapFinger) {
    // The returned bool decides whether a bomb is spent: on false the base class leaves the stack
    // alone.
    UseTapItem(tapFinger, [](VoxelColoringObject& object, const Engine::RaycastHit& hit) {
        return object.TryVoxelColoringArea(hit, AreaRadius);
    });
}

}  // namespace Content::Coloring
