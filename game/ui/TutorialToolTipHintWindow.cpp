/*
 * Makes the hint tooltip window known to the engine's component registry.
 */
#include "game/ui/TutorialToolTipHintWindow.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::Tutorial::TutorialToolTipHintWindow)
