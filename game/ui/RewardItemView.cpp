/*
 * Registers the reward cell and reads its image and text references from the template.
 */
#include "game/ui/RewardItemView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(RewardItemView)

void RewardItemView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ItemImage", ItemImage);
    fields.Read("ItemCountText", ItemCountText);
}
