/*
 * Registers the ThirdPartyManager component type with the engine's component registry.
 */
#include "game/core/ThirdPartyManager.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(ThirdPartyManager)
