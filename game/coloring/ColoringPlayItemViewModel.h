#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/ui/SelectDialogNotification.h"
#include "platform/engine/RaycastHit.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/Subscription.h"
#include "platform/mvvm/ViewModelBase.h"

class VoxelColoringObject;
namespace L10n {
class LocalizedString;
}
namespace Touch {
struct Finger;
}
namespace Content {
class BrimlowGUIManager;
}
namespace Content::GameData {
class ItemGameData;
class PlayerGameData;
class TutorialGameData;
}  // namespace Content::GameData
namespace Content::Service {
class GameDataService;
}

namespace Content::Coloring {

class ColoringPlayViewModel;

/// The base of the bomb, hint and magic items of the play view: the player's stack of the item and its
/// count text, the click rules (the tooltip first, an empty stack opens the recharge dialog), spending one
/// item per successful use, and refilling through a rewarded advert. The bomb and the magic item are tap
/// items: a click selects them and the next tap on the model uses them; the hint acts on its click.
///
/// The play view model makes its three items once and keeps them; each is bound to the player's record of
/// its item at every start of play. Main thread only.
class ColoringPlayItemViewModel : public Mvvm::ViewModelBase {
public:
    enum class ItemState : std::int32_t { Enabled = 0, Disabled = 1, Selected = 2 };

    using Notification = Common::SelectDialogNotification;
    using DialogRequest = Mvvm::InteractionRequest<Notification>;

    /// What differs between the three items.
    struct ItemTraits {
        bool (GameData::TutorialGameData::*toolTipCompleted)() const;
        void (GameData::TutorialGameData::*setToolTipCompleted)(bool);
        void (BrimlowGUIManager::*showToolTip)(std::function<void()>);
        std::int32_t (GameData::PlayerGameData::*itemId)() const;
        std::int32_t (GameData::PlayerGameData::*tutorialRewardCount)() const;
        const L10n::LocalizedString* acquireTerm;
        /// The advert's content target for analytics.
        std::string_view contentTarget;
    };

    ColoringPlayItemViewModel(ColoringPlayViewModel* owner, const ItemTraits& traits);
    ~ColoringPlayItemViewModel() override;

    /// Binds the stack (null: none) and shows its count.
    void SetTargetItem(std::shared_ptr<GameData::ItemGameData> record);
    /// Plays a rewarded advert when one is ready (its reward refills the stack one frame later), else says
    /// that none is ready.
    void ProcessItemRewardAds();
    /// Uses the item: a tap item on the voxel under the finger that tapped; the hint ignores the finger.
    virtual void UseItem(const Touch::Finger* tapFinger) = 0;
    /// "X " and the item's tutorial reward count.
    std::string GetTutorialCompleteRewardItemCountText() const;

    const std::shared_ptr<GameData::ItemGameData>& ItemGameData() const { return itemGameData; }
    const std::string& ItemCountText() const { return itemCountText; }
    bool ItemCountTextVisible() const { return itemCountTextVisible; }
    ItemState CurrItemState() const { return currItemState; }
    void SetCurrItemState(ItemState value) { Set(currItemState, value, "CurrItemState"); }

    Mvvm::SimpleCommand<>& ClickItemCommand() { return clickItemCommand; }
    Mvvm::SimpleCommand<>& OpenItemRechargePopupCommand() { return openItemRechargePopupCommand; }
    DialogRequest& ItemRechargePopupDialogRequest() { return itemRechargePopupDialogRequest; }
    /// Nothing raises it.
    DialogRequest& ShowItemRechargeNoLongerAvailablePopupDialogRequest() {
        return showItemRechargeNoLongerAvailablePopupDialogRequest;
    }
    DialogRequest& ShowRewardItemConfirmDialogRequest() { return showRewardItemConfirmDialogRequest; }
    DialogRequest& ShowTutoCompleteRewardItemConfirmDialogRequest() {
        return showTutoCompleteRewardItemConfirmDialogRequest;
    }

protected:
    /// The item's click rules.
    virtual void OnClickItemCommand() = 0;
    /// The recharge dialog (the command stays disabled until its answer).
    virtual void OnOpenItemRechargePopupCommand();
    /// The count text from the stack.
    virtual void OnValueChangedItemCount();
    /// The advert's reward, one frame after it: the stack refilled, the game saved, the reward dialog, and a
    /// click (which selects a tap item).
    virtual Engine::Routine ProcessItemRewardAdsRoutine();

    /// The first two click rules: the tooltip while its flag is unset, then the recharge dialog for an empty
    /// stack. True when one of them took the click.
    bool ClickShowsToolTipOrRecharge();
    /// A tap item's click: selects it, deselects every palette and the other tap item.
    void ClickTapItem(ColoringPlayItemViewModel& otherTapItem);
    /// A tap item's use: the fill on the voxel under the tapping finger spends one item.
    void UseTapItem(const Touch::Finger* tapFinger,
                    const std::function<bool(VoxelColoringObject&, const Engine::RaycastHit&)>& fill);
    /// The advert's reward: the stack refilled by the item's ads recharge count, the game saved, the reward
    /// dialog.
    void GrantAdsReward();
    /// Reads as expired once this view model is gone; for callbacks and routines that may outlive it.
    std::weak_ptr<int> Life() const { return life_; }

    ColoringPlayViewModel* Owner() const { return coloringPlayViewModel; }
    std::int32_t StackCount() const;
    /// Adds to the stack (no negative count) or, with a negative `n`, takes from it.
    void AddToStack(std::int32_t n);
    /// The tutorial record, or null.
    GameData::TutorialGameData* Tutorial() const;

private:
    /// The close callback of the item's tooltip: the flag, the tutorial reward, a save, the reward dialog.
    void GrantToolTipReward();
    void RaiseRewardDialog(DialogRequest& request);

    std::shared_ptr<Service::GameDataService> gameDataService;
    ColoringPlayViewModel* coloringPlayViewModel;
    ItemTraits traits;
    std::shared_ptr<GameData::ItemGameData> itemGameData;
    Mvvm::Subscription itemCountSubscription_;
    bool itemCountTextVisible = false;
    std::string itemCountText;
    ItemState currItemState = ItemState::Enabled;
    Mvvm::SimpleCommand<> clickItemCommand;
    Mvvm::SimpleCommand<> openItemRechargePopupCommand;
    DialogRequest itemRechargePopupDialogRequest;
    DialogRequest showItemRechargeNoLongerAvailablePopupDialogRequest;
    DialogRequest showRewardItemConfirmDialogRequest;
    DialogRequest showTutoCompleteRewardItemConfirmDialogRequest;
    /// Lets callbacks that outlive this view model (dialogs, adverts, routines) find it gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Content::Coloring
