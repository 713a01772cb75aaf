#pragma once

#include <memory>

#include "game/coloring/ColoringPlayItemViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/UIView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Content::Service {
class SpriteAtlasService;
}

namespace Content::Coloring {

/// An item button of the play view: the button runs the item's click, one of the three plates shows its
/// state, the count shows on its badge (hidden for an empty stack), and the item's dialogs (recharge, and
/// the reward notices with the item's icon and count) open through the window manager.
class ColoringPlayItemView : public Mvvm::UIView {
public:
    Engine::Ref<Widgets::Button> ItemButton;
    Engine::Ref<Widgets::Image> ItemEnabledImage;
    Engine::Ref<Widgets::Image> ItemDisabledImage;
    Engine::Ref<Widgets::Image> ItemSelectedImage;
    Engine::Ref<Engine::GameObject> ItemCountTextBG;
    Engine::Ref<Widgets::Text> ItemCountText;

    const std::shared_ptr<ColoringPlayItemViewModel>& ItemViewModel() const { return itemViewModel; }

    /// Takes the data context as the item's view model and binds to it; once, after the data context is set.
    virtual void OnCreate();

    void OnItemRechargePopupDialogRequest(const ColoringPlayItemViewModel::DialogRequest::Args& args);
    void OnShowRewardItemConfirmDialogWindow(const ColoringPlayItemViewModel::DialogRequest::Args& args);
    void OnShowTutoCompleteRewardItemConfirmDialogWindow(
        const ColoringPlayItemViewModel::DialogRequest::Args& args);
    void OnShowItemRechargeNoLongerAvailablePopupDialogRequest(
        const ColoringPlayItemViewModel::DialogRequest::Args& args);

    /// Reads the six elements (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    /// The reward dialog with the item's icon and `countText` in its reward cell.
    void ShowRewardDialog(const ColoringPlayItemViewModel::DialogRequest::Args& args,
                          const std::string& countText);

    std::shared_ptr<ColoringPlayItemViewModel> itemViewModel;
    std::shared_ptr<Service::SpriteAtlasService> spriteAtlasService;
};

}  // namespace Content::Coloring
