#include "platform/widgets/Canvas.h"

#include "platform/engine/ComponentRegistry.h"

REGISTER_COMPONENT(Widgets::Canvas)
