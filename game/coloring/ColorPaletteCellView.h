#pragma once

#include <memory>

#include "game/coloring/ColoringPlayViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/Subscription.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ListCellView.h"
#include "platform/widgets/Text.h"

namespace Engine {
class Transform;
}

namespace Content::Coloring {

/// A palette cell of the play view: the colour's number (from 1), its swatch, the selection frame while it
/// is selected and the check mark once it is finished. A tap selects its colour. Recycled cells are pointed
/// at another colour with `SetViewModel`; the entry they show belongs to the view model.
class ColorPaletteCellView : public Widgets::ListCellView {
public:
    Engine::Ref<Widgets::Button> button;
    Engine::Ref<Widgets::Text> PaletteNumberText;
    Engine::Ref<Widgets::Image> PaletteColorImage;
    Engine::Ref<Engine::GameObject> CompletedCheck;
    Engine::Ref<Engine::GameObject> selected;

    /// Shows palette entry `paletteIndex` of the view model and follows its selection and count. An index
    /// beyond the palette logs an error and leaves the cell showing what it showed, unsubscribed.
    void SetViewModel(std::shared_ptr<ColoringPlayViewModel> viewModel, int paletteIndex);
    void OnClicked();
    void OnChangedIsSelected(bool isSelected);
    void OnChangedRemainVoxelCount(int remainVoxelCount);
    Engine::Transform* GetThisTransform();
    void SetCompleteState(bool completed);

    /// The entry shown, or null.
    const ColoringPlayViewModel::ColorPaletteStatePtr& ColorPaletteState() const { return colorPaletteState; }

    /// Reads "button", "PaletteNumberText", "PaletteColorImage", "CompletedCheck" and "selected" (references).
    void Deserialize(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    Engine::Transform* thisTransform = nullptr;
    std::shared_ptr<ColoringPlayViewModel> viewModel;
    ColoringPlayViewModel::ColorPaletteStatePtr colorPaletteState;
    Mvvm::Subscription remainVoxelCountSubscription_;
    Mvvm::Subscription isSelectedSubscription_;
};

}  // namespace Content::Coloring
