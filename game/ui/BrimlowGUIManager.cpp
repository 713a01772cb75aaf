#include "game/ui/BrimlowGUIManager.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Content::BrimlowGUIManager)
