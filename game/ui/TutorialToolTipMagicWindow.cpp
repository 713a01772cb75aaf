/*
 * Makes the magic tooltip window known to the engine's component registry.
 */
#include "game/ui/TutorialToolTipMagicWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Tutorial::TutorialToolTipMagicWindow)
