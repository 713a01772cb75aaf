#pragma once

#include "platform/engine/Component.h"

/// A component of the thumbnail tool's scenes that does nothing; templates that name it still load.
class DioramaThumbSpriteConverter : public Engine::Component {};
