#pragma once

#include "platform/engine/Component.h"

namespace Widgets {

/// The root of a screen-space UI tree: the widgets below it are drawn over the cameras' picture, canvases
/// in hierarchy order. Scaling from the reference resolution comes with the layout work.
class Canvas : public Engine::Component {};

}  // namespace Widgets
