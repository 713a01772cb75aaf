/*
 * Ties one palette cell to one entry of the play view model and keeps the two in step. Awake wires
 * the button, while SetViewModel may run many times: each call drops the old subscriptions, paints
 * the new entry's current values and then follows its changes. Taps travel the other way, through
 * the view model's select command, so the selection frame moves when the entry's IsSelected
 * reports a change and not in the click handler.
 */
#include "game/coloring/ColorPaletteCellView.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Transform.h"

REGISTER_COMPONENT(Content::Coloring::ColorPaletteCellView)

namespace Content::Coloring {

void ColorPaletteCellView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("button", button);
    fields.Read("PaletteNumberText", PaletteNumberText);
    fields.Read("PaletteColorImage", PaletteColorImage);
    fields.Read("CompletedCheck", CompletedCheck);
    fields.Read("selected", selected);
}

void ColorPaletteCellView::Awake() {
    if (!button)
        return;
    // The callback tests a Ref instead of using a bare this, so a click that arrives after the
    // cell is gone does nothing.
    Engine::Ref<ColorPaletteCellView> self(this);
    button->onClick.AddListener([self] {
        if (self)
            self->OnClicked();
    });
}

void ColorPaletteCellView::OnDestroy() {
    Unsubscribe();
}

void ColorPaletteCellView::Unsubscribe() {
    remainVoxelCountSubscription_.Dispose();
    isSelectedSubscription_.Dispose();
}

void ColorPaletteCellView::SetViewModel(std::shared_ptr<ColoringPlayViewModel> model, int paletteIndex) {
    // Comes first so that a recycled cell stops reacting to the colour it showed before, even when
    // the new index is rejected.
    Unsubscribe();
    viewModel = std::move(model);
    // A null model counts as an empty palette, so every index fails the check below and the model
    // is not dereferenced. With 12 colours, 0 to 11 pass and 12 is rejected.
    const int count = viewModel ? viewModel->GetColorPaletteCount() : 0;
    if (paletteIndex < 0 || paletteIndex >= count) {
        Engine::Debug::LogError("Invalid Palette Index detected : paletteCount : " + std::to_string(count) +
                                ", paletteIndex : " + std::to_string(paletteIndex));
        return;
    }
    colorPaletteState = viewModel->ColorPaletteStateList()[static_cast<std::size_t>(paletteIndex)];
    ColoringPlayViewModel::ColorPaletteState& state = *colorPaletteState;
    // Colours are numbered from 1 for the player.
    if (PaletteNumberText)
        PaletteNumberText->SetText(std::to_string(state.PaletteIndex() + 1));
    if (PaletteColorImage)
        PaletteColorImage->SetColor(state.Color.Value());

    Engine::Ref<ColorPaletteCellView> self(this);
    // The current value is applied directly, so the check mark is right at once and does not wait
    // for the next change.
    OnChangedRemainVoxelCount(state.RemainVoxelCount.Value());
    remainVoxelCountSubscription_ =
        state.RemainVoxelCount.SubscribeValueChanged([self](const std::int32_t& value) {
            if (self)
                self->OnChangedRemainVoxelCount(value);
        });
    OnChangedIsSelected(state.IsSelected.Value());
    isSelectedSubscription_ = state.IsSelected.SubscribeValueChanged([self](const bool& value) {
        if (self)
            self->OnChangedIsSelected(value);
    });
}

void ColorPaletteCellView::OnClicked() {
    // A cell that has not yet been given a valid entry ignores taps.
    if (viewModel && colorPaletteState)
        viewModel->ColorPaletteSelectCommand().Execute(colorPaletteState);
}

void ColorPaletteCellView::OnChangedIsSelected(bool isSelected) {
    if (selected)
        selected->SetActive(isSelected);
}

void ColorPaletteCellView::OnChangedRemainVoxelCount(int remainVoxelCount) {
    // Only exactly zero counts as finished: 1 voxel left hides the check mark, 0 shows it, and a
    // count that rises again hides it again.
    SetCompleteState(remainVoxelCount == 0);
}

Engine::Transform* ColorPaletteCellView::GetThisTransform() {
    if (!thisTransform)
        thisTransform = GetTransform();
    return thisTransform;
}

void ColorPaletteCellView::SetCompleteState(bool completed) {
    if (CompletedCheck)
        CompletedCheck->SetActive(completed);
}

}  // namespace Content::Coloring
