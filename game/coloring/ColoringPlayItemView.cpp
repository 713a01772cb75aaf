/*
 * Binds an item button's widgets to its view model and shows the dialogs the model asks for.
 * `OnCreate` takes the data context, then ties the click to the model's command, the plates, count
 * and badge to its properties, and four requests to the handlers below. Each handler looks for its
 * window through the client's GUI manager and hands it, with the request's arguments, to the
 * select dialog. State flows from model to view, while clicks and dialog answers go the other way.
 */
#include "game/coloring/ColoringPlayItemView.h"

#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/core/SpriteAtlasService.h"
#include "game/data/ItemGameData.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/RewardItemView.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/PropertySource.h"
#include "platform/mvvm/views/BindingSet.h"

namespace Content::Coloring {

namespace {

using Args = ColoringPlayItemViewModel::DialogRequest::Args;
using ItemState = ColoringPlayItemViewModel::ItemState;

// Null while there is no client; the handlers then pass on a null window instead of skipping the
// request.
Content::BrimlowGUIManager* GUIManager() {
    auto client = Game::BrimlowGameClient::Instance();
    return client ? client->GUIManager().Get() : nullptr;
}

}  // namespace

void ColoringPlayItemView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ItemButton", ItemButton);
    fields.Read("ItemEnabledImage", ItemEnabledImage);
    fields.Read("ItemDisabledImage", ItemDisabledImage);
    fields.Read("ItemSelectedImage", ItemSelectedImage);
    fields.Read("ItemCountTextBG", ItemCountTextBG);
    fields.Read("ItemCountText", ItemCountText);
}

void ColoringPlayItemView::OnCreate() {
    itemViewModel = GetDataContextAs<ColoringPlayItemViewModel>();
    spriteAtlasService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::SpriteAtlasService>();
    // Without a model nothing is bound, so the button stays inert.
    if (!itemViewModel)
        return;
    ColoringPlayItemViewModel& model = *itemViewModel;
    // The request handlers hold this reference, not a bare `this`, so a request raised after the
    // view is destroyed finds it empty and does nothing.
    Engine::Ref<ColoringPlayItemView> self(this);
    auto handler = [self](void (ColoringPlayItemView::*open)(const Args&)) {
        return [self, open](const Args& args) {
            if (self)
                (self.Get()->*open)(args);
        };
    };
    // The getter captures the model by reference, so the bindings must not outlive
    // `itemViewModel`, which keeps the model alive. One state value is compared with three
    // constants, so at most one plate is active: Selected turns the Enabled and Disabled plates
    // off.
    auto stateIs = [&model](ItemState state) {
        return Mvvm::Property<bool>(model, "CurrItemState",
                                    [&model, state] { return model.CurrItemState() == state; });
    };

    Mvvm::BindingSet& bindings = CreateBindingSet();
    bindings.BindRequest(model.ItemRechargePopupDialogRequest(),
                         handler(&ColoringPlayItemView::OnItemRechargePopupDialogRequest));
    // Each element is optional: one that is not set loses its own binding and leaves the others
    // working.
    if (ItemButton)
        bindings.BindButton(*ItemButton, model.ClickItemCommand());
    if (ItemCountText) {
        // The property name is the string the model passes to `Set` with a new value, so the two
        // must change together.
        bindings.BindText(*ItemCountText, Mvvm::Property<std::string>(model, "ItemCountText", [&model] {
            return model.ItemCountText();
        }));
    }
    if (ItemEnabledImage)
        bindings.BindActive(*ItemEnabledImage->GetGameObject(), stateIs(ItemState::Enabled));
    if (ItemDisabledImage)
        bindings.BindActive(*ItemDisabledImage->GetGameObject(), stateIs(ItemState::Disabled));
    if (ItemSelectedImage)
        bindings.BindActive(*ItemSelectedImage->GetGameObject(), stateIs(ItemState::Selected));
    if (ItemCountTextBG) {
        bindings.BindActive(*ItemCountTextBG, Mvvm::Property<bool>(model, "ItemCountTextVisible", [&model] {
            return model.ItemCountTextVisible();
        }));
    }
    bindings.BindRequest(model.ShowRewardItemConfirmDialogRequest(),
                         handler(&ColoringPlayItemView::OnShowRewardItemConfirmDialogWindow));
    bindings.BindRequest(model.ShowTutoCompleteRewardItemConfirmDialogRequest(),
                         handler(&ColoringPlayItemView::OnShowTutoCompleteRewardItemConfirmDialogWindow));
    bindings.BindRequest(
        model.ShowItemRechargeNoLongerAvailablePopupDialogRequest(),
        handler(&ColoringPlayItemView::OnShowItemRechargeNoLongerAvailablePopupDialogRequest));
    bindings.Build();
}

// A dialog that cannot be had answers the request as cancelled (the select dialog's rule), so the item's
// recharge command never waits for an answer that cannot come.

void ColoringPlayItemView::OnItemRechargePopupDialogRequest(const Args& args) {
    if (!args.context)
        return;
    Content::BrimlowGUIManager* gui = GUIManager();
    Common::SelectDialogWindow::ShowRequest(gui ? gui->GetOrCreateItemRechargeDialogWindow() : nullptr, args,
                                            true);
}

void ColoringPlayItemView::OnShowItemRechargeNoLongerAvailablePopupDialogRequest(const Args& args) {
    if (!args.context)
        return;
    Content::BrimlowGUIManager* gui = GUIManager();
    Common::SelectDialogWindow::ShowRequest(gui ? gui->GetOrCreateConfirmDialogWindow() : nullptr, args,
                                            true);
}

void ColoringPlayItemView::OnShowRewardItemConfirmDialogWindow(const Args& args) {
    // The ad reward shows the item record's own recharge count, or an empty text without a record.
    const auto& record = itemViewModel ? itemViewModel->ItemGameData() : nullptr;
    ShowRewardDialog(args, record ? record->ItemAdsRechargeCountText() : std::string());
}

void ColoringPlayItemView::OnShowTutoCompleteRewardItemConfirmDialogWindow(const Args& args) {
    // The tutorial reward's amount comes from the player data through the model's traits, not from
    // the item record.
    ShowRewardDialog(args,
                     itemViewModel ? itemViewModel->GetTutorialCompleteRewardItemCountText() : std::string());
}

void ColoringPlayItemView::ShowRewardDialog(const Args& args, const std::string& countText) {
    if (!args.context)
        return;
    Content::BrimlowGUIManager* gui = GUIManager();
    Common::SelectDialogWindow* window = gui ? gui->GetOrCreateRewardItemConfirmDialogWindow() : nullptr;
    RewardItemView* cell =
        window && window->Content ? window->Content->GetComponentInChildren<RewardItemView>(true) : nullptr;
    // The cell is filled before the window is shown. A missing cell, sprite service or record only
    // leaves out the icon or the count, and the request still goes on to the dialog.
    if (cell) {
        const auto& record = itemViewModel ? itemViewModel->ItemGameData() : nullptr;
        if (cell->ItemImage && spriteAtlasService && record) {
            cell->ItemImage->SetSprite(
                spriteAtlasService->GetSprite(GameData::ItemGameData::ItemRechargeIconSpriteAtlasName,
                                              record->ItemRechargeIconSpriteName()));
        }
        if (cell->ItemCountText)
            cell->ItemCountText->SetText(countText);
    }
    Common::SelectDialogWindow::ShowRequest(window, args, false);
}

}  // namespace Content::Coloring
