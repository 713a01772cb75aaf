/*
 * Registers the ItemRewardView class in the engine's component registry.
 */
#include "game/ui/ItemRewardView.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(ItemRewardView)
