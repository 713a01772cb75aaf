/*
 * Registers the bomb button as a component and keeps its typed view model before the base class
 * binds the widgets.
 */
#include "game/coloring/ColoringPlayBombItemView.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Coloring::ColoringPlayBombItemView)

namespace Content::Coloring {

void ColoringPlayBombItemView::OnCreate() {
    bombItemViewModel = GetDataContextAs<ColoringPlayBombItemViewModel>();
    ColoringPlayItemView::OnCreate();
}

}  // namespace Content::Coloring
