/*
 * Makes the empty component known to the engine's component registry.
 */
#include "game/coloring/DioramaThumbSpriteConverter.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(DioramaThumbSpriteConverter)
