#include "game/core/utils/PEDestoryTimed.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(PEDestoryTimed)
