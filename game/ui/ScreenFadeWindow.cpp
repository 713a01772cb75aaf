/*
 * Registers the ScreenFadeWindow class in the engine's component registry.
 */
#include "game/ui/ScreenFadeWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(ScreenFadeWindow)
