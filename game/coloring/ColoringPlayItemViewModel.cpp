/*
 * Holds the behaviour the items share: the stack count and its badge text, the tool tip with its
 * reward, the selection and use of tap items, and the recharge by a rewarded ad. A click passes
 * the tool tip and empty stack checks before it can select, and a tap then spends one item if the
 * fill succeeds. An empty stack leads to the recharge dialog, whose confirmation starts the ad.
 * What differs between items comes from `traits` and the virtual methods. Callbacks that can
 * arrive late check the `life_` token first.
 */
#include "game/coloring/ColoringPlayItemViewModel.h"

#include <string>

#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/SpriteAtlasService.h"
#include "game/data/GameDataService.h"
#include "game/services/AdMediationManager.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LocStrings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/touch/Finger.h"

namespace Content::Coloring {

namespace {

constexpr int DialogResultConfirm = -1;
/// From this count on the count text carries a plus sign.
constexpr std::int32_t PlusSignCount = 99;

}  // namespace

// The commands capture `this` and call the handler only when executed, by which time the derived
// class is constructed and its `OnClickItemCommand` override runs.
ColoringPlayItemViewModel::ColoringPlayItemViewModel(ColoringPlayViewModel* owner,
                                                     const ItemTraits& itemTraits)
    : Mvvm::ViewModelBase(nullptr),
      gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>()),
      coloringPlayViewModel(owner),
      traits(itemTraits),
      clickItemCommand([this] { OnClickItemCommand(); }),
      openItemRechargePopupCommand([this] { OnOpenItemRechargePopupCommand(); }) {}

ColoringPlayItemViewModel::~ColoringPlayItemViewModel() = default;

GameData::TutorialGameData* ColoringPlayItemViewModel::Tutorial() const {
    return gameDataService ? gameDataService->GetTutorialGameData().get() : nullptr;
}

std::int32_t ColoringPlayItemViewModel::StackCount() const {
    return itemGameData ? itemGameData->ItemStackCount().Value() : 0;
}

void ColoringPlayItemViewModel::AddToStack(std::int32_t n) {
    if (!itemGameData)
        return;
    if (n >= 0) {
        itemGameData->IncreaseItemCount(n);
    } else {
        // A spend writes the count directly, with no lower bound here, so callers check the stack
        // first: `UseTapItem` needs at least 1, and 1 + (-1) leaves 0.
        itemGameData->ItemStackCount().SetValue(itemGameData->ItemStackCount().Value() + n);
    }
}

// ------------------------------------------------------------------------------------------------ the stack

void ColoringPlayItemViewModel::SetTargetItem(std::shared_ptr<GameData::ItemGameData> record) {
    // The old subscription is dropped with the record it watches, so later changes of that record
    // no longer reach this model. A null record stops here, and `StackCount` then reads 0.
    if (itemGameData) {
        itemCountSubscription_.Dispose();
        itemGameData.reset();
    }
    if (!record)
        return;
    itemGameData = std::move(record);
    itemCountSubscription_ = itemGameData->ItemStackCount().SubscribeValueChanged(
        [this](const std::int32_t&) { OnValueChangedItemCount(); });
    // Publishes the count the new record already has, without waiting for a change.
    OnValueChangedItemCount();
}

void ColoringPlayItemViewModel::OnValueChangedItemCount() {
    if (!itemGameData)
        return;
    const std::int32_t count = itemGameData->ItemStackCount().Value();
    // A count of 98 shows as "98", 99 as "99+" and 120 as "120+": the real number stays and only
    // the sign is added. A count of 0 sets the text "0" but hides the badge.
    if (count >= PlusSignCount) {
        Set(itemCountText, std::to_string(count) + "+", "ItemCountText");
        Set(itemCountTextVisible, true, "ItemCountTextVisible");
    } else {
        Set(itemCountText, std::to_string(count), "ItemCountText");
        Set(itemCountTextVisible, count >= 1, "ItemCountTextVisible");
    }
}

std::string ColoringPlayItemViewModel::GetTutorialCompleteRewardItemCountText() const {
    auto player = gameDataService ? gameDataService->GetPlayerGameData() : nullptr;
    return "X " + std::to_string(player ? ((*player).*traits.tutorialRewardCount)() : 0);
}

// ------------------------------------------------------------------------------------------------ clicks

bool ColoringPlayItemViewModel::ClickShowsToolTipOrRecharge() {
    // The tool tip comes before the stack check, so a first click on an empty item shows the tip,
    // not the recharge dialog. It uses up the click even when there is no GUI manager to show it.
    GameData::TutorialGameData* tutorial = Tutorial();
    if (tutorial && !(tutorial->*traits.toolTipCompleted)()) {
        if (auto client = Game::BrimlowGameClient::Instance()) {
            if (auto gui = client->GUIManager()) {
                const std::weak_ptr<int> alive = life_;
                (gui.Get()->*traits.showToolTip)([this, alive] {
                    if (!alive.expired())
                        GrantToolTipReward();
                });
            }
        }
        return true;
    }
    if (StackCount() <= 0) {
        openItemRechargePopupCommand.Execute();
        return true;
    }
    return false;
}

void ColoringPlayItemViewModel::ClickTapItem(ColoringPlayItemViewModel& otherTapItem) {
    if (ClickShowsToolTipOrRecharge())
        return;
    // A selected item stays selected when clicked again; the click does not toggle it off.
    if (currItemState != ItemState::Enabled)
        return;
    SetCurrItemState(ItemState::Selected);
    coloringPlayViewModel->ColorPaletteSelectCommand().Execute(nullptr);
    // Selecting this item puts the other one back to Enabled, so that a tap has one item to act
    // on.
    if (otherTapItem.CurrItemState() == ItemState::Selected)
        otherTapItem.SetCurrItemState(ItemState::Enabled);
}

void ColoringPlayItemViewModel::UseTapItem(
    const Touch::Finger* tapFinger,
    const std::function<bool(VoxelColoringObject&, const Engine::RaycastHit&)>& fill) {
    if (currItemState != ItemState::Selected)
        return;
    // Using the last item does not change the state here, so a selected item can have an empty
    // stack; the next tap then opens the recharge dialog.
    if (StackCount() < 1) {
        openItemRechargePopupCommand.Execute();
        return;
    }
    // The finger that tapped, not whichever finger comes first in the list; a tap while another finger is
    // on the screen does nothing.
    if (!tapFinger || tapFinger->index != 0)
        return;
    ColoringViewModel* coloring = coloringPlayViewModel->ParentColoringViewModel();
    Engine::Camera* camera = coloring ? coloring->ObjectViewCam() : nullptr;
    VoxelColoringObject* target = coloring ? coloring->TargetVoxelColoringObject() : nullptr;
    if (!camera || !target)
        return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(tapFinger->GetRay(*camera), hit))
        return;
    // A tap that misses the model or whose fill returns false costs no item.
    if (!fill(*target, hit))
        return;
    AddToStack(-1);
    coloringPlayViewModel->UpdatePaletteStateAll();
}

void ColoringPlayItemViewModel::GrantToolTipReward() {
    // The flag and the reward are both set before the one save below, and a later click then gets
    // past the tip.
    if (GameData::TutorialGameData* tutorial = Tutorial())
        (tutorial->*traits.setToolTipCompleted)(true);
    auto player = gameDataService ? gameDataService->GetPlayerGameData() : nullptr;
    if (player) {
        // The record is looked up by the player data's item id, so the grant does not need
        // `SetTargetItem` to have run.
        if (auto record = gameDataService->GetItemGameData(((*player).*traits.itemId)()))
            record->IncreaseItemCount(((*player).*traits.tutorialRewardCount)());
    }
    if (auto client = Game::BrimlowGameClient::Instance())
        client->SaveGame();
    RaiseRewardDialog(showTutoCompleteRewardItemConfirmDialogRequest);
}

void ColoringPlayItemViewModel::RaiseRewardDialog(DialogRequest& request) {
    request.Raise(std::make_shared<Notification>("", LocStrings::Reward_AcqiredMsg.ToString(),
                                                 LocStrings::Btn_OK.ToString(), nullptr, true));
}

// ------------------------------------------------------------------------------------------------ recharge

void ColoringPlayItemViewModel::OnOpenItemRechargePopupCommand() {
    // Stays disabled until the dialog is answered, to keep a second dialog from opening over the
    // first. Each request therefore needs an answer, even a cancelled one, or the command stays
    // off.
    openItemRechargePopupCommand.SetEnabled(false);
    Notification::SpriteHandle icon;
    auto atlases =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::SpriteAtlasService>();
    if (atlases && itemGameData) {
        icon = atlases->GetSprite(GameData::ItemGameData::ItemRechargeIconSpriteAtlasName,
                                  itemGameData->ItemRechargeIconSpriteName());
    }
    const std::int32_t rechargeCount = itemGameData ? itemGameData->ItemAdsRechargeCount() : 0;
    auto notification = std::make_shared<Notification>(
        "", LocStrings::ItemRecharge_NotEnough.ToString(),
        traits.acquireTerm->Format(std::to_string(rechargeCount)), "", "", icon, true, false, false);
    const std::weak_ptr<int> alive = life_;
    itemRechargePopupDialogRequest.Raise(notification,
                                         [this, alive](const std::shared_ptr<Notification>& answered) {
                                             if (alive.expired())
                                                 return;
                                             // Any other answer, a null one included, skips the ad
                                             // and just enables the command again.
                                             if (answered && answered->DialogResult() == DialogResultConfirm)
                                                 ProcessItemRewardAds();
                                             openItemRechargePopupCommand.SetEnabled(true);
                                         });
}

void ColoringPlayItemViewModel::ProcessItemRewardAds() {
    const std::string target(traits.contentTarget);
    auto ads = Ads::AdMediationManager::Instance();
    if (ads && ads->IsReadyRewardedAd(target)) {
        const std::weak_ptr<int> alive = life_;
        ads->ShowRewaredAd(
            [this, alive](Ads::AdMediationManager::RewardedAdShowResult result) {
                if (result != Ads::AdMediationManager::RewardedAdShowResult::RewardEarned || alive.expired())
                    return;
                // The virtual routine decides what follows the reward: this class also clicks the
                // item, while the hint's override does not.
                if (auto client = Game::BrimlowGameClient::Instance(); client && client->RoutineExecutor())
                    client->RoutineExecutor()->RunOnCoroutine(ProcessItemRewardAdsRoutine());
            },
            target);
        return;
    }
    if (auto client = Game::BrimlowGameClient::Instance()) {
        if (auto gui = client->GUIManager())
            gui->ShowConfirmDialogWindow(LocStrings::Ads_Recharging.ToString(), LocStrings::Btn_OK.ToString(),
                                         {});
    }
}

void ColoringPlayItemViewModel::GrantAdsReward() {
    AddToStack(itemGameData ? itemGameData->ItemAdsRechargeCount() : 0);
    if (auto client = Game::BrimlowGameClient::Instance())
        client->SaveGame();
    RaiseRewardDialog(showRewardItemConfirmDialogRequest);
}

Engine::Routine ColoringPlayItemViewModel::ProcessItemRewardAdsRoutine() {
    // The token is copied before the wait, since afterwards `this` may be gone and `life_` could
    // not be read.
    const std::weak_ptr<int> alive = life_;
    co_await Engine::NextFrame{};
    if (alive.expired())
        co_return;
    GrantAdsReward();
    // The refilled item is clicked for the player: an Enabled tap item becomes Selected, and one
    // that ran out while Selected stays so.
    clickItemCommand.Execute();
}

}  // namespace Content::Coloring
