/*
 * Takes the typed view model from the data context first, then lets the base view bind the button.
 */
#include "game/coloring/ColoringPlayMagicItemView.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Coloring::ColoringPlayMagicItemView)

namespace Content::Coloring {

void ColoringPlayMagicItemView::OnCreate() {
    bombItemViewModel = GetDataContextAs<ColoringPlayMagicItemViewModel>();
    ColoringPlayItemView::OnCreate();
}

}  // namespace Content::Coloring
