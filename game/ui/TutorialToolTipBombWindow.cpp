/*
 * Makes the bomb tooltip window known to the engine's component registry.
 */
#include "game/ui/TutorialToolTipBombWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Tutorial::TutorialToolTipBombWindow)
