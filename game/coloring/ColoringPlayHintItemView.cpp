/*
 * Registers the hint button as a component and keeps its typed view model before the base class
 * binds the widgets.
 */
#include "game/coloring/ColoringPlayHintItemView.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Coloring::ColoringPlayHintItemView)

namespace Content::Coloring {

void ColoringPlayHintItemView::OnCreate() {
    bombItemViewModel = GetDataContextAs<ColoringPlayHintItemViewModel>();
    ColoringPlayItemView::OnCreate();
}

}  // namespace Content::Coloring
