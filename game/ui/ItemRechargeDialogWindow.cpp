/*
 * Registers the ItemRechargeDialogWindow class in the engine's component registry.
 */
#include "game/ui/ItemRechargeDialogWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(ItemRechargeDialogWindow)
