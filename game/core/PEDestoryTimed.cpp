/*
 * Registers the PEDestoryTimed component type with the engine's component registry.
 */
#include "game/core/PEDestoryTimed.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(PEDestoryTimed)
